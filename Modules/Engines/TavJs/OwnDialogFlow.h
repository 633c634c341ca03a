// The own-dialog member flow of the String wizards (charAt, indexOf, substring, anchor,
// fontcolor ...): the selection is tested against the reserved words only, the member's
// own dialog is always shown, and a usable selection becomes the locked object of the
// call and is replaced by it; a selected reserved word stays in front of the call.
#pragma once

#include "JscMembers.h"
#include "SupportedTags.h"

#include "Modules/Common/WizardDialog.h"

#include "Platform/Automation/Strings.h"

#include <functional>
#include <initializer_list>

namespace zova::jsc {

class ZoJScript;

// The dialog step of one member: shows its dialog with the object prefilled and locked
// (an empty object: nothing prefilled) and returns the call text, empty when cancelled.
using OwnDialogStep = std::function<String(const String& object)>;

// Snapshot, selection test, dialog step, then the text written through SelText and
// jscTagInsert raised with the tag; a blank answer writes nothing and raises nothing.
void OwnDialogMemberFlow(ZoJScript& ctl, SupportedTags tag, const OwnDialogStep& dialogStep);

// The object of a call: the text in double quotes (QuoteValue) when it needs them,
// otherwise the text itself.
String callObject(StringView object);
// The text in double quotes, through QuoteValue.
String quoted(StringView text);
// object.member(arg,arg...): the object as callObject writes it, the arguments as given,
// joined by commas with no blank.
String stringCall(StringView object, StringView member, std::initializer_list<StringView> args);

// The dialog step's common part: takes the dialog (hourglass), lets `prepare` set the
// caption, tab and the member's own settings, puts a non-empty object into CVariable and
// locks it, shows the dialog and, after Insert, lets `build` make the call text. The
// dialog is unloaded on every way out.
template <class Dialog, class Prepare, class Build>
String runObjectDialog(const String& object, Prepare prepare, Build build) {
    WizardCall<Dialog> dialog;
    prepare(*dialog);
    if (!object.empty()) {
        dialog->CVariable->setText(object);
        dialog->CVariable->setLocked(true);
    }
    if (!dialog.show())
        return {};
    return build(*dialog);
}

// Sets the dialog's caption and the caption of the first tab of its TabStrip1.
template <class Dialog> void setTitles(Dialog& dialog, StringView caption, StringView tab) {
    dialog.setCaption(String(caption));
    dialog.TabStrip1->setTabCaption(1, String(tab));
}

// The bindings of a family whose methods differ only by a row of its table: each row's
// method runs `run` with that row.
template <class Member, size_t N>
JscFamily familyOf(const Member (&members)[N], void (*run)(ZoJScript&, const Member&)) {
    JscFamily family;
    for (const Member& m : members)
        family.push_back({m.method, [&m, run](ZoJScript& ctl, CallArgs&) { run(ctl, m); }});
    return family;
}

} // namespace zova::jsc

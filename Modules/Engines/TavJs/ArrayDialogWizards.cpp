#include "ArrayDialogWizards.h"
#include "JscMembers.h"
#include "MemberFlow.h"
#include "ZoJScript.h"
#include "frmJscArray.h"

#include "Modules/Common/ModJavaScript.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::jsc {

String arrayCallText(StringView keptSelection, StringView variable, StringView memberText,
                     StringView argument) {
    return String(keptSelection) + String(variable) + String(memberText) + String(argument) + u")";
}

namespace {

struct ArrayMember {
    const char* method;
    StringView captionPart; // after the dialog's own "Array."
    StringView versionLabel;
    StringView labelEnglish; // the argument's label
    StringView labelFrench;
    bool varOpt;
    StringView memberText;
    bool join; // the argument quoted, a line break after the call
    SupportedTags tag;
};

// clang-format off
const ArrayMember members[] = {
    {"jscArrayJoin", u"join()", u"JavaScript 1.1", u"&Separator:", u"&S\u00E9parateur:", false, u".join(", true, jscStArrayJoin},
    {"jscArraySort", u"sort", u"JavaScript 1.1", u"Sort Function:", u"Fonction de Tri:", true, u".sort(", false, jscStArraySort},
    {"jscArrayConcat", u"concat()", u"JavaScript 1.2", u"&Array to concatenate:", u"&Tableau \u00E0 Concat\u00E9ner:", true, u".concat(", false, jscStArrayConcat},
    {"jscArrayPush", u"push()", u"JavaScript 1.2", u"&Elements:", u"&El\u00E9ments:", false, u".push(", false, jscStArrayPush},
    {"jscArrayUnshift", u"unshift()", u"JavaScript 1.2", u"&Elements:", u"&El\u00E9ments:", false, u".unshift(", false, jscStArrayUnshift},
};
// clang-format on

// A selected name (trimmed) stands locked in the variable box and is replaced by the
// call; any other selection stays in front of the call.
void runArrayDialog(ZoJScript& ctl, const ArrayMember& m) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    const String selection = doc.SelText();
    String name(trimSpaces(selection));
    const bool keepSelection = !common::IsValidName(name);
    if (keepSelection)
        name.clear();

    String variable;
    String argument;
    {
        WizardCall<frmJscArray> dialog;
        dialog->setCaption(dialog->caption() + String(m.captionPart));
        dialog->TabStrip1->setTabCaption(1, String(m.versionLabel));
        dialog->Label2->setCaption(String(ctl.french() ? m.labelFrench : m.labelEnglish));
        dialog->VarOpt = m.varOpt;
        if (!name.empty()) {
            dialog->CVariable->setText(name);
            dialog->CVariable->setLocked(true);
        }
        if (!dialog.show())
            return;
        variable = dialog->CVariable->text();
        argument = dialog->CValue->text();
    }
    if (m.join)
        argument = outside::moduleSharedUtility().QuoteValue(argument);
    String text = arrayCallText(keepSelection ? StringView(selection) : StringView(), variable,
                                m.memberText, argument);
    if (m.join)
        text += u"\r\n";
    doc.setSelText(text);
    ctl.RaiseTagInsert(m.tag);
}

} // namespace

JscFamily arrayDialogWizards() {
    JscFamily family;
    for (const auto& m : members)
        family.push_back({m.method, [&m](ZoJScript& ctl, CallArgs&) { runArrayDialog(ctl, m); }});
    // Part of the interface, without effect: no snapshot, no dialog, no text, no event.
    for (const char* method : {"jscArraySlice", "jscArraySplice"})
        family.push_back({method, [](ZoJScript&, CallArgs&) {}});
    return family;
}

} // namespace zova::jsc

// The Date setters: a Date variable, the setter and one number, asked in frmJscDateInt; a
// selected variable name stands locked as the variable.
#include "DateSetterWizards.h"

#include "JscMembers.h"
#include "MemberFlow.h"
#include "ZoJScript.h"
#include "frmJscDateInt.h"

#include "Modules/Common/ModJavaScript.h"

#include "Platform/Win32/Clock.h"

#include <string>

namespace zova::jsc {

namespace {

// One Date setter wizard: its dispatch name, the text added to the dialog caption, the call text
// up to "(", the Tag the dialog receives, and the tag raised after writing.
struct DateSetter {
    const char* method;
    StringView captionSuffix;
    StringView setterText;
    StringView tag; // not empty: a stepped 0 becomes 1
    SupportedTags lastJscTag;
};

// clang-format off
const DateSetter setters[] = {
    {"jscDateSetDate", u"setDate()", u".setDate(", u"", jscStDateSetDate},
    {"jscDateSetHours", u"setHours()", u".setHours(", u"", jscStDateSetHours},
    {"jscDateSetMinute", u"setMinutes()", u".setMinutes(", u"", jscStDateSetMinute},
    {"jscDateSetMonth", u"setMonth()", u".setMonth(", u"", jscStDateSetMonth},
    {"jscDateSetSeconds", u"setSeconds()", u".setSeconds(", u"", jscStDateSetSeconds},
    {"jscDateSetTime", u"setTime()", u".setTime(", u"1", jscStDateSetTime},
    {"jscDateSetYear", u"setYear()", u".setYear(", u"1", jscStDateSetYear},
};
// clang-format on

bool isNoName(StringView selection) {
    // True only for a selection that is not empty and whose trimmed text fails IsValidName; such a
    // selection is kept in front of the call rather than used as the variable.
    return !selection.empty() && !common::IsValidName(trimSpaces(selection));
}

void runDateSetter(ZoJScript& ctl, const DateSetter& setter) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    // Any selection that isNoName does not flag becomes the variable, trimmed: " today " gives
    // "today". A flagged selection leaves the variable empty for the author to type.
    const String object = isNoName(doc.SelText()) ? String() : String(trimSpaces(doc.SelText()));

    String call;
    {
        // The block ends the dialog's life before the document is written.
        WizardCall<frmJscDateInt> dialog;
        dialog->setCaption(dialog->caption() + String(setter.captionSuffix));
        dialog->setTag(String(setter.tag));
        // Only setYear starts with a number, the current local year.
        if (setter.lastJscTag == jscStDateSetYear)
            dialog->CNum->setText(fromUtf8(std::to_string(win32::fullYear(win32::localNow()))));
        // A variable taken from the selection is locked, so only the number can be changed.
        if (!object.empty()) {
            dialog->CVariable->setText(object);
            dialog->CVariable->setLocked(true);
        }
        if (dialog.show())
            call =
                dateSetterCall(dialog->CVariable->text(), setter.setterText, dialog->CNum->text());
    }
    // The call stays empty when the dialog is cancelled. A confirmed call always holds the setter
    // text, so this returns only on cancel.
    if (trimSpaces(call).empty())
        return;
    // Re-reads the selection. A flagged selection such as "x + " stays in front: "x +
    // today.setHours(12)". Otherwise the call replaces it.
    doc.setSelText(dateSetterText(doc.SelText(), call));
    ctl.RaiseTagInsert(setter.lastJscTag);
}

} // namespace

String dateSetterCall(StringView variable, StringView setterText, StringView number) {
    return String(variable) + String(setterText) + String(number) + u")";
}

String dateSetterText(StringView selection, StringView call) {
    return isNoName(selection) ? String(selection) + String(call) : String(call);
}

JscFamily dateSetterWizards() {
    JscFamily family;
    for (const auto& s : setters) {
        // The lambda holds a reference to an element of the static setters array, which lives as
        // long as the program, so the binding stays valid.
        family.push_back({s.method, [&s](ZoJScript& ctl, CallArgs&) { runDateSetter(ctl, s); }});
    }
    return family;
}

} // namespace zova::jsc

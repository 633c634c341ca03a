/*
 * Writes the JavaScript of the simpler wizards through SelText of the host's text object. Each
 * routine first stores the selection in SavedSelText and builds its text around it. InsertJscTag
 * always writes. The call routines may ask through frmJscValue or frmJscValues, and return without
 * writing, and without a snapshot, when the answers are blank. After every write, RaiseTagInsert
 * reports the tag.
 */
#include "Insertion.h"
#include "ZoJScript.h"

#include "Modules/Common/ModJavaScript.h"
#include "Modules/Common/WizardDialog.h"
#include "Modules/Common/frmJscValue.h"
#include "Modules/Common/frmJscValues.h"

namespace zova::jsc {

namespace {

using common::IsNumeric;

// The text without the spaces at either end.
StringView trimmed(StringView text) {
    // Only spaces are trimmed, not tabs. An all-space text gives an empty view, and "  5 " gives
    // "5".
    const auto first = text.find_first_not_of(u' ');
    if (first == StringView::npos)
        return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// "Math.abs" with "x" gives "Math.abs(x)".
String callText(StringView function, StringView arguments) {
    return String(function) + u"(" + String(arguments) + u")";
}

} // namespace

void InsertJscTag(ZoJScript& ctl, StringView text, SupportedTags tag, bool noSemicolon) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    // SavedSelText is one per thread and is overwritten by each routine.
    SavedSelText() = doc.SelText();
    String out = SavedSelText() + String(text);
    if (!noSemicolon)
        out += u';';
    doc.setSelText(out);
    ctl.RaiseTagInsert(tag);
}

void InsertCallOneArg(ZoJScript& ctl, StringView function, SupportedTags tag, StringView tabLabel) {
    HostDocument doc(ctl.HtmlDocument());
    SavedSelText() = doc.SelText();
    // The selection is tested as it stands, untrimmed. A numeric one such as "45" is replaced by
    // "Math.abs(45)" with no dialog.
    if (!SavedSelText().empty() && IsNumeric(SavedSelText())) {
        ctl.SaveHtmlState();
        doc.setSelText(callText(function, SavedSelText()));
        ctl.RaiseTagInsert(tag);
        return;
    }
    String value;
    {
        WizardCall<common::frmJscValue> dialog;
        dialog->setCaption(String(function) + u"()");
        dialog->TabStrip1->setTabCaption(1, String(tabLabel));
        if (dialog.show())
            value = dialog->CValue->text();
    }
    // A cancel or a blank answer writes nothing and takes no snapshot.
    if (trimmed(value).empty())
        return;
    ctl.SaveHtmlState();
    // The selection stays in front: "y = " and "3" give "y = Math.abs(3)".
    doc.setSelText(SavedSelText() + callText(function, value));
    ctl.RaiseTagInsert(tag);
}

void InsertCallTwoArgs(ZoJScript& ctl, StringView function, SupportedTags tag,
                       StringView tabLabel) {
    String first;
    HostDocument doc(ctl.HtmlDocument());
    SavedSelText() = doc.SelText();
    // Here the selection is trimmed before the test. A numeric one fills the first box, locked,
    // with its up-down control disabled.
    const bool numeric = !SavedSelText().empty() && IsNumeric(trimmed(SavedSelText()));
    if (numeric)
        first = String(trimmed(SavedSelText()));
    String values[2];
    {
        WizardCall<common::frmJscValues> dialog;
        dialog->setCaption(String(function) + u"()");
        dialog->TabStrip1->setTabCaption(1, String(tabLabel));
        if (!first.empty()) {
            dialog->CValue(0).setText(first);
            dialog->CValue(0).setLocked(true);
            dialog->UpDown1->setEnabled(false);
        }
        if (dialog.show()) {
            values[0] = dialog->CValue(0).text();
            values[1] = dialog->CValue(1).text();
        }
    }
    // The routine writes when at least one of the two values is not blank.
    if (trimmed(values[0]).empty() && trimmed(values[1]).empty())
        return;
    ctl.SaveHtmlState();
    // With a numeric selection, the selection itself, untrimmed, is the first argument and is
    // replaced: "3" and "4" give "Math.max(3,4)". Otherwise it stays in front: "m = " +
    // "Math.max(a,b)".
    if (numeric)
        doc.setSelText(callText(function, SavedSelText() + u"," + values[1]));
    else
        doc.setSelText(SavedSelText() + callText(function, values[0] + u"," + values[1]));
    ctl.RaiseTagInsert(tag);
}

} // namespace zova::jsc

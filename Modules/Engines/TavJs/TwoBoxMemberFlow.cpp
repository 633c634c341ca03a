/*
 * Writes a one-argument method call at the selection. The undo snapshot is taken first. The
 * selection is then sorted into a reserved word or an object, the two-box dialog asks for the
 * object and the argument, and twoBoxCallText builds the text that replaces the selection.
 */
#include "TwoBoxMemberFlow.h"

#include "MemberFlow.h"
#include "ZoJScript.h"
#include "frmJscString2.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

String twoBoxCallText(StringView selText, bool reservedSelected, StringView object,
                      StringView argument, StringView memberText) {
    String out;
    if (reservedSelected)
        out = String(selText) + u" ";
    // Example: selText "return", reserved, object "s", argument "t", memberText ".concat(" gives
    // "return s.concat(t)"; the selected word keeps any spaces it had.
    return out + String(object) + String(memberText) + String(argument) + u")";
}

void RunTwoBoxMemberFlow(ZoJScript& ctl, const TwoBoxMember& member) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    const String selText = doc.SelText();
    String prefill;
    bool reservedSelected = false;
    // A non-reserved selection goes trimmed into the locked upper box, but the untrimmed selection
    // is what gets replaced.
    if (!selText.empty()) {
        const StringView s = trimSpaces(selText);
        if (!common::IsNotReservedWord(s))
            reservedSelected = true;
        else
            prefill = String(s);
    }

    String object;
    String argument;
    {
        WizardCall<frmJscString2> dialog;
        dialog->setCaption(String(member.caption));
        dialog->TabStrip1->setTabCaption(1, u"JavaScript 1.2");
        const int language = ctl.french() ? 1 : 0;
        dialog->Label1->setCaption(String(member.label1[language]));
        dialog->Label2->setCaption(String(member.label2[language]));
        if (!prefill.empty()) {
            dialog->CObject->setText(prefill);
            dialog->CObject->setLocked(true);
        }
        dialog->Var = member.var;
        dialog->showModal();
        object = String(trimSpaces(dialog->CObject->text()));
        argument = String(trimSpaces(dialog->CObject2->text()));
    }
    // An upper box that trims to empty writes nothing and raises no event, although the snapshot
    // has already been taken.
    if (object.empty())
        return;
    doc.setSelText(twoBoxCallText(selText, reservedSelected, object, argument, member.memberText));
    ctl.RaiseTagInsert(member.tag);
}

} // namespace zova::jsc

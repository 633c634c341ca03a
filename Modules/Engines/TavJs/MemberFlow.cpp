/*
 * Writes a member expression for the selected or asked object. runMemberFlow takes the undo
 * snapshot and classifies the selection with a test, a valid name by default. It asks through
 * frmJscString unless the selection passes. memberObject then joins selection and answer, and
 * memberText writes prefix, object and suffix unless the object is blank. The tag insert is raised
 * only after a write.
 */
#include "MemberFlow.h"
#include "ZoJScript.h"
#include "frmJscString.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

StringView trimSpaces(StringView text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == StringView::npos)
        return {};
    const auto last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

// An empty selection is Empty without running the test. The test sees the trimmed text.
MemberSelection classifySelection(StringView selection,
                                  const std::function<bool(StringView)>& test) {
    if (selection.empty())
        return MemberSelection::Empty;
    return test(trimSpaces(selection)) ? MemberSelection::Passes : MemberSelection::Fails;
}

// Passes keeps the selection untrimmed. Fails puts it in front of the answer: "x + " and "s" give
// "x + s". Empty gives the answer alone.
String memberObject(MemberSelection how, StringView selection, StringView answer) {
    switch (how) {
    case MemberSelection::Passes:
        return String(selection);
    case MemberSelection::Fails:
        return String(selection) + String(answer);
    case MemberSelection::Empty:
        break;
    }
    return String(answer);
}

// A blank object writes nothing. Prefix "" with object "s" and suffix ".length" gives "s.length".
std::optional<String> memberText(StringView prefix, StringView object, StringView suffix) {
    if (trimSpaces(object).empty())
        return std::nullopt;
    return String(prefix) + String(object) + String(suffix);
}

String askObject(const ZoJScript& ctl, const MemberParams& member) {
    WizardCall<frmJscString> dialog;
    dialog->setCaption(String(member.caption));
    dialog->TabStrip1->setTabCaption(1, String(member.versionLabel));
    dialog->Label1->setCaption(String(ctl.french() ? member.labelFrench : member.labelEnglish));
    dialog->Var = member.var;
    // The result of show is not checked, so the box's text is returned either way.
    dialog.show();
    return dialog->CObject->text();
}

void runMemberFlow(ZoJScript& ctl, const MemberParams& member) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    const String selection = doc.SelText();
    // Without a test of its own, the member uses IsValidName.
    const auto how = classifySelection(
        selection, member.selectionTest ? member.selectionTest
                                        : [](StringView s) { return common::IsValidName(s); });
    const String answer = how == MemberSelection::Passes ? String() : askObject(ctl, member);
    const auto text =
        memberText(member.prefix, memberObject(how, selection, answer), member.suffix);
    if (!text)
        return;
    doc.setSelText(*text);
    ctl.RaiseTagInsert(member.tag);
}

} // namespace zova::jsc

#include "OwnDialogFlow.h"
#include "MemberFlow.h"
#include "ZoJScript.h"

#include "Modules/Common/ModJavaScript.h"

#include "Platform/Outside/SharedUtility.h"

namespace zova::jsc {

void OwnDialogMemberFlow(ZoJScript& ctl, SupportedTags tag, const OwnDialogStep& dialogStep) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    const String selection = doc.SelText();
    String text;
    if (!selection.empty() && !common::IsNotReservedWord(trimSpaces(selection))) {
        // A reserved word is no object: it stays, and the call follows it directly.
        String answer = dialogStep(String());
        if (trimSpaces(answer).empty())
            return;
        text = doc.SelText() + answer;
    } else {
        text = dialogStep(String(trimSpaces(selection)));
        if (trimSpaces(text).empty())
            return;
    }
    doc.setSelText(text);
    ctl.RaiseTagInsert(tag);
}

String quoted(StringView text) {
    return outside::moduleSharedUtility().QuoteValue(text);
}

String callObject(StringView object) {
    return common::NeedsQuotes(object) ? quoted(object) : String(object);
}

String stringCall(StringView object, StringView member, std::initializer_list<StringView> args) {
    String text = callObject(object) + u"." + String(member) + u"(";
    bool first = true;
    for (StringView arg : args) {
        if (!first)
            text += u",";
        text += arg;
        first = false;
    }
    return text + u")";
}

} // namespace zova::jsc

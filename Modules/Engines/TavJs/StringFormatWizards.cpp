// The String members of the member flow: length, the HTML formatting methods and the case
// conversions. length takes any selection that is no reserved word as the object, and a
// cancelled dialog writes nothing for it.
#include "MemberRows.h"
#include "ZoJScript.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

namespace {

MemberRow stringMember(const char* method, StringView caption, StringView suffix,
                       SupportedTags tag) {
    return objectMember(method, caption, u"JavaScript", suffix, tag);
}

// clang-format off
const MemberRow rows[] = {
    stringMember("jscStringBig", u"String.big()", u".big()", jscStStringBig),
    stringMember("jscStringBlink", u"String.blink()", u".blink()", jscStStringBlink),
    stringMember("jscStringBold", u"String.bold()", u".bold()", jscStStringBold),
    stringMember("jscStringFixed", u"String.fixed()", u".fixed()", jscStStringFixed),
    stringMember("jscStringItalics", u"String.italics()", u".italics()", jscStStringItalics),
    stringMember("jscStringSmall", u"String.small()", u".small()", jscStStringSmall),
    stringMember("jscStringStrike", u"String.strike()", u".strike()", jscStStringStrike),
    stringMember("jscStringSub", u"String.sub()", u".sub()", jscStStringSub),
    stringMember("jscStringSup", u"String.sup()", u".sup()", jscStStringSup),
    stringMember("jscStringToLowerCase", u"String.toLowerCase()", u".toLowerCase()", jscStStringToLowerCase),
    stringMember("jscStringToUpperCase", u"String.toUpperCase()", u".toUpperCase()", jscStStringToUpperCase),
};
// clang-format on

const MemberRow length =
    stringMember("jscStringLength", u"String.length", u".length", jscStStringLength);

// The member flow with the reserved-word test, ending at a blank answer whatever was
// selected.
void jscStringLength(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    const String selection = doc.SelText();
    const auto how = classifySelection(selection, common::IsNotReservedWord);
    String answer;
    if (how != MemberSelection::Passes) {
        answer = askObject(ctl, length.params);
        if (trimSpaces(answer).empty())
            return;
    }
    const auto text = memberText(u"", memberObject(how, selection, answer), u".length");
    if (!text)
        return;
    doc.setSelText(*text);
    ctl.RaiseTagInsert(jscStStringLength);
}

} // namespace

JscFamily stringFormatWizards() {
    auto family = memberRowFamily(rows);
    family.push_back({"jscStringLength", [](ZoJScript& ctl, CallArgs&) { jscStringLength(ctl); }});
    return family;
}

} // namespace zova::jsc

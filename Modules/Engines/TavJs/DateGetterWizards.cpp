// The Date wizards: the getters and the two conversions, members of a Date object asked
// through the member flow, and Date.parse, whose argument is quoted unless it is a name.
#include "DateGetterWizards.h"
#include "MemberRows.h"
#include "ZoJScript.h"

#include "Modules/Common/ModJavaScript.h"
#include "Modules/Common/WizardDialog.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::jsc {

std::optional<String> dateParseText(StringView text, bool selected) {
    const bool name = common::IsValidName(selected ? trimSpaces(text) : text);
    if (!selected && trimSpaces(text).empty())
        return std::nullopt;
    const String argument = name ? String(text) : outside::moduleSharedUtility().QuoteValue(text);
    return u"Date.parse(" + argument + u")";
}

namespace {

MemberRow dateMember(const char* method, StringView caption, StringView suffix, SupportedTags tag) {
    return objectMember(method, caption, u"JavaScript", suffix, tag);
}

// clang-format off
const MemberRow rows[] = {
    dateMember("jscDateGetDate", u"Date.getDate()", u".getDate()", jscStDateGetDate),
    dateMember("jscDateGetDay", u"Date.getDay()", u".getDay()", jscStDateGetDay),
    dateMember("jscDateGetHours", u"Date.getHours()", u".getHours()", jscStDateGetHours),
    dateMember("jscDateGetMinutes", u"Date.getMinutes()", u".getMinutes()", jscStDateGetMinutes),
    dateMember("jscDateGetMonth", u"Date.getMonth()", u".getMonth()", jscStDateGetMonth),
    dateMember("jscDateGetSeconds", u"Date.getSeconds()", u".getSeconds()", jscStDateGetSeconds),
    dateMember("jscDateGetTime", u"Date.getTime()", u".getTime()", jscStDateGetTime),
    dateMember("jscDateGetTimezoneOffSet", u"Date.getTimezoneOffset()", u".getTimezoneOffset()", jscStDateGetTimezoneOffset),
    dateMember("jscDateGetYear", u"Date.getYear()", u".getYear()", jscStDateGetYear),
    dateMember("jscDateToGMTString", u"Date.toGMTString()", u".toGMTString()", jscStDateToGMTString),
    dateMember("jscDateToLocaleString", u"Date.toLocaleString()", u".toLocaleString()", jscStDateToLocaleString),
};
// clang-format on

// Date.parse asks any text, in both languages under the same label, without the name
// test of the box.
const MemberParams dateParseDialog{
    .caption = u"Date.parse()",
    .versionLabel = u"JavaScript",
    .labelEnglish = u"&Date:",
    .labelFrench = u"&Date:",
    .var = false,
};

void jscDateParse(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    const String selection = doc.SelText();
    const bool selected = !selection.empty();
    const auto text =
        dateParseText(selected ? selection : askObject(ctl, dateParseDialog), selected);
    if (!text)
        return;
    doc.setSelText(*text);
    ctl.RaiseTagInsert(jscStDateParse);
}

} // namespace

JscFamily dateGetterWizards() {
    auto family = memberRowFamily(rows);
    family.push_back({"jscDateParse", [](ZoJScript& ctl, CallArgs&) { jscDateParse(ctl); }});
    return family;
}

} // namespace zova::jsc

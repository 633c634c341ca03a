// The member wizards of the Array, Boolean and Number objects that run the member flow
// with the object dialog frmJscString.
#include "MemberRows.h"

namespace zova::jsc {

JscFamily memberRowFamily(std::span<const MemberRow> rows) {
    JscFamily family;
    for (const auto& row : rows) {
        family.push_back({row.method, [&params = row.params](ZoJScript& ctl, CallArgs&) {
                              runMemberFlow(ctl, params);
                          }});
    }
    return family;
}

MemberRow objectMember(const char* method, StringView caption, StringView versionLabel,
                       StringView suffix, SupportedTags tag) {
    return {method,
            {.caption = caption,
             .versionLabel = versionLabel,
             .labelEnglish = variableNameEn,
             .labelFrench = variableNameFr,
             .var = true,
             .prefix = u"",
             .suffix = suffix,
             .tag = tag}};
}

namespace {

// clang-format off
const MemberRow rows[] = {
    objectMember("jscArrayLength", u"Array.length", u"JavaScript 1.1", u".length", jscStArrayLength),
    objectMember("jscArrayReverse", u"Array.reverse()", u"JavaScript 1.1", u".reverse()", jscStArrayReverse),
    objectMember("jscArrayInput", u"Array.input", u"JavaScript 1.2", u".input", jscStArrayInput),
    objectMember("jscArrayPop", u"Array.pop()", u"JavaScript 1.2", u".pop()", jscStArraypop),
    objectMember("jscArrayShift", u"Array.shift()", u"JavaScript 1.2", u".shift()", jscStArrayShift),
    objectMember("jscArrayToString", u"Array.toString()", u"JavaScript 1.1", u".toString()", jscStArrayToString),
    objectMember("jscBooleanToString", u"Boolean.toString()", u"JavaScript 1.1", u".toString()", jscStBooleanToString),
    objectMember("jscNumberToString", u"Number.toString()", u"JavaScript 1.1", u".toString()", jscStNumberToString),
};
// clang-format on

} // namespace

JscFamily memberFlowWizards() {
    return memberRowFamily(rows);
}

} // namespace zova::jsc

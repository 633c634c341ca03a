// The RegExp wizards: four properties of a RegExp object through the member flow, and
// compile(), exec() and test() through the two-box member flow.
#include "MemberRows.h"
#include "TwoBoxMemberFlow.h"

namespace zova::jsc {

namespace {

MemberRow regExpProperty(const char* method, StringView caption, StringView suffix,
                         SupportedTags tag) {
    return objectMember(method, caption, u"JavaScript 1.2", suffix, tag);
}

const MemberRow properties[] = {
    regExpProperty("jscRegExpGlobal", u"RegExp.global", u".global", jscStRegExpGlobal),
    regExpProperty("jscRegExpIgnoreCase", u"RegExp.ignoreCase", u".ignoreCase",
                   jscStRegExpIgnoreCase),
    regExpProperty("jscRegExpLastIndex", u"RegExp.lastIndex", u".lastIndex", jscStRegExpLastIndex),
    regExpProperty("jscRegExpSource", u"RegExp.source", u".source", jscStRegExpSource),
};

struct RegExpMethod {
    const char* method;
    TwoBoxMember flow;
};

constexpr StringView searchString[2] = {u"&Search String:", u"&Cha\u00EEne de Recherche:"};

// The argument box takes any text: a pattern or a string typed in its JavaScript form.
// clang-format off
const RegExpMethod methods[] = {
    {"jscRegExpCompile", {u"RegExp.compile()", {variableNameEn, variableNameFr},
        {u"&Expression", u"&Expression"}, false, u".compile(", jscStRegExpCompile}},
    {"jscRegExpExec", {u"RegExp.exec()", {variableNameEn, variableNameFr},
        {searchString[0], searchString[1]}, false, u".exec(", jscStRegExpExec}},
    {"jscRegExpTest", {u"RegExp.test()", {variableNameEn, variableNameFr},
        {searchString[0], searchString[1]}, false, u".test(", jscStRegExpTest}},
};
// clang-format on

} // namespace

JscFamily regExpWizards() {
    auto family = memberRowFamily(properties);
    for (const auto& m : methods) {
        family.push_back(
            {m.method, [&m](ZoJScript& ctl, CallArgs&) { RunTwoBoxMemberFlow(ctl, m.flow); }});
    }
    return family;
}

} // namespace zova::jsc

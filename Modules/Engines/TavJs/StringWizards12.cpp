// The String wizards of JavaScript 1.1 and 1.2: four one-argument calls asked in the
// two-box dialog, and three members that the interface carries but that do nothing.
#include "JscMembers.h"
#include "TwoBoxMemberFlow.h"
#include "ZoJScript.h"

namespace zova::jsc {

namespace {

constexpr StringView firstVariable[2] = {u"&1st Variable:", u"&1\u00E8re Variable:"};
constexpr StringView secondVariable[2] = {u"&2nd Variable:", u"&2\u00E8me Variable:"};
constexpr StringView variableName[2] = {u"&Variable Name:", u"&Nom de la Variable:"};
constexpr StringView expressionToSearch[2] = {u"&Expression to Search:",
                                              u"&Expression Recherch\u00E9e:"};

struct StringMember {
    const char* method;
    TwoBoxMember flow;
};

// clang-format off
const StringMember twoBoxMembers[] = {
    {"jscStringConcat", {u"String.concat()", {firstVariable[0], firstVariable[1]},
        {secondVariable[0], secondVariable[1]}, true, u".concat(", jscStStringConcat}},
    {"jscStringFromCharCode", {u"String.fromCharCode()", {firstVariable[0], firstVariable[1]},
        {secondVariable[0], secondVariable[1]}, true, u".fromCharCode(", jscStStringFromCharCode}},
    {"jscStringMatch", {u"String.match()", {variableName[0], variableName[1]},
        {expressionToSearch[0], expressionToSearch[1]}, true, u".match(", jscStStringMatch}},
    {"jscStringSearch", {u"String.search()", {variableName[0], variableName[1]},
        {expressionToSearch[0], expressionToSearch[1]}, true, u".search(", jscStStringSearch}},
};
// clang-format on

} // namespace

JscFamily stringWizards12() {
    JscFamily family;
    for (const auto& m : twoBoxMembers) {
        family.push_back(
            {m.method, [&m](ZoJScript& ctl, CallArgs&) { RunTwoBoxMemberFlow(ctl, m.flow); }});
    }
    // Part of the interface, without effect: no snapshot, no dialog, no text, no event.
    for (const char* method : {"jscStringReplace", "jscStringSlice", "jscStringSplit"})
        family.push_back({method, [](ZoJScript&, CallArgs&) {}});
    return family;
}

} // namespace zova::jsc

// Member wizards described by one row each: the method's name and its parameters of the
// member flow. A family of such members binds every row to the flow.
#pragma once

#include "JscMembers.h"
#include "MemberFlow.h"

#include <span>

namespace zova::jsc {

struct MemberRow {
    const char* method;
    MemberParams params;
};

// The label above the object box of most members.
inline constexpr StringView variableNameEn = u"&Variable Name:";
inline constexpr StringView variableNameFr = u"&Nom de la Variable:";

// A member proper of an object variable: the variable-name label, Var set, no prefix, the
// name rule as the selection test.
MemberRow objectMember(const char* method, StringView caption, StringView versionLabel,
                       StringView suffix, SupportedTags tag);

// Binds each row's method to the member flow with the row's parameters.
JscFamily memberRowFamily(std::span<const MemberRow> rows);

} // namespace zova::jsc

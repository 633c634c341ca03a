// How a member of a class is called: as `zova members` lists it, and why a call that does
// not fit it failed, for `zova call` to say.
#pragma once

#include "Platform/Automation/MemberTable.h"

#include <string>

namespace zova::host {

// "jscFor(sVar As String, [n As Long]) As String": the name, the parameters (optional ones
// in brackets) and what it returns.
std::string memberSignature(const MemberInfo& member);

// Why calling `member` of the class `progId` as a method with `argCount` arguments cannot
// work: it is a property, or it takes another number of arguments. Empty when the call
// fits, or when the class has no such member.
std::string callMisfit(const MemberTable& table, const std::string& progId,
                       const std::string& member, size_t argCount);

} // namespace zova::host

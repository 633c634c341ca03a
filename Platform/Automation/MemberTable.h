// Member tables: the type information of a dispatch or event interface.
#pragma once

#include "Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace zova {

enum class MemberKind : uint8_t { Method, PropertyGet, PropertyPut, PropertyPutRef };

const char* memberKindName(MemberKind k);

struct ParamInfo {
    std::string name;
    VarType type = VarType::Any;
    bool byRef = false;
    bool optional = false;
};

// What a member is called with when no author gives its values (each dialog of a control
// shown as it loads): an optional parameter is left out; a number is 0, a Boolean False; a
// string parameter that names a path (its name ends in "Path", as BasePath does) is the
// root of drive C:, so that a folder tree shows its root with its drive; any other string
// is empty.
Variant blankArgument(const ParamInfo& p);

struct MemberInfo {
    std::string name;
    int32_t id = 0;
    MemberKind kind = MemberKind::Method;
    std::vector<ParamInfo> params;   // for a put, the value is not listed
    VarType result = VarType::Empty; // Empty: returns nothing
};

class MemberTable {
public:
    MemberTable(std::string interfaceName, std::vector<MemberInfo> members);

    const std::string& interfaceName() const { return name_; }
    const std::vector<MemberInfo>& members() const { return members_; }
    // The member with that identifier and kind, or none.
    const MemberInfo* find(int32_t id, MemberKind kind) const;
    // Any member with that identifier (first declared), or none.
    const MemberInfo* findId(int32_t id) const;
    // Name lookup, case-insensitive, separate from invocation.
    std::optional<int32_t> idOf(StringView name) const;
    const MemberInfo* findName(StringView name) const;

private:
    std::string name_;
    std::vector<MemberInfo> members_;
};

} // namespace zova

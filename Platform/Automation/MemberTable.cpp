#include "MemberTable.h"

namespace zova {

const char* memberKindName(MemberKind k) {
    switch (k) {
    case MemberKind::Method: return "method";
    case MemberKind::PropertyGet: return "get";
    case MemberKind::PropertyPut: return "put";
    case MemberKind::PropertyPutRef: return "putref";
    }
    return "?";
}

MemberTable::MemberTable(std::string interfaceName, std::vector<MemberInfo> members)
    : name_(std::move(interfaceName)), members_(std::move(members)) {}

const MemberInfo* MemberTable::find(int32_t id, MemberKind kind) const {
    for (const auto& m : members_)
        if (m.id == id && m.kind == kind)
            return &m;
    return nullptr;
}

const MemberInfo* MemberTable::findId(int32_t id) const {
    for (const auto& m : members_)
        if (m.id == id)
            return &m;
    return nullptr;
}

const MemberInfo* MemberTable::findName(StringView name) const {
    for (const auto& m : members_)
        if (equalsNoCase(m.name, name))
            return &m;
    return nullptr;
}

std::optional<int32_t> MemberTable::idOf(StringView name) const {
    if (const auto* m = findName(name))
        return m->id;
    return std::nullopt;
}

} // namespace zova

#include "MemberTable.h"

namespace zova {

const char* memberKindName(MemberKind k) {
    switch (k) {
    case MemberKind::Method:
        return "method";
    case MemberKind::PropertyGet:
        return "get";
    case MemberKind::PropertyPut:
        return "put";
    case MemberKind::PropertyPutRef:
        return "putref";
    }
    return "?";
}

Variant blankArgument(const ParamInfo& p) {
    if (p.optional)
        return Variant::missing();
    switch (p.type) {
    case VarType::Integer:
        return Variant(int16_t(0));
    case VarType::Long:
        return Variant(int32_t(0));
    case VarType::Double:
        return Variant(0.0);
    case VarType::Boolean:
        return Variant(false);
    default:
        return Variant(p.name.ends_with("Path") ? String(u"C:\\") : String());
    }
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

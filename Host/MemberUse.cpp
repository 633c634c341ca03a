#include "MemberUse.h"

#include <algorithm>

namespace zova::host {

std::string memberSignature(const MemberInfo& m) {
    std::string line = m.name + "(";
    for (size_t i = 0; i < m.params.size(); ++i) {
        const auto& p = m.params[i];
        line += (i ? ", " : "") + std::string(p.optional ? "[" : "") + (p.byRef ? "ByRef " : "") +
                p.name + " As " + varTypeName(p.type) + (p.optional ? "]" : "");
    }
    line += ")";
    if (m.result != VarType::Empty)
        line += std::string(" As ") + varTypeName(m.result);
    return line;
}

std::string callMisfit(const MemberTable& table, const std::string& progId,
                       const std::string& member, size_t argCount) {
    const MemberInfo* found = nullptr;
    for (const auto& m : table.members()) {
        if (!equalsNoCase(std::string_view(m.name), fromUtf8(member)))
            continue;
        if (m.kind == MemberKind::Method) {
            found = &m;
            break;
        }
        found = found ? found : &m;
    }
    if (!found)
        return {};
    if (found->kind != MemberKind::Method)
        return found->name + " is a property of " + progId +
               ", not a method: zova call runs a method";
    const size_t most = found->params.size();
    const size_t least =
        static_cast<size_t>(std::count_if(found->params.begin(), found->params.end(),
                                          [](const ParamInfo& p) { return !p.optional; }));
    if (argCount >= least && argCount <= most)
        return {};
    const std::string takes = least == most      ? std::to_string(most)
                              : argCount < least ? "at least " + std::to_string(least)
                                                 : "at most " + std::to_string(most);
    return found->name + " of " + progId + " takes " + takes +
           (least == most && most == 1 ? " argument" : " arguments") + ", not " +
           std::to_string(argCount) + ": " + memberSignature(*found);
}

} // namespace zova::host

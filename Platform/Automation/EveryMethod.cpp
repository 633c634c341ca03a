#include "EveryMethod.h"

namespace zova {

void callEveryMethod(const ObjectRef& obj, const MemberTable& members) {
    for (const auto& m : members.members()) {
        if (m.kind != MemberKind::Method)
            continue;
        Args args;
        for (const auto& p : m.params)
            args.push_back(blankArgument(p));
        try {
            invokeId(obj, m.id, MemberKind::Method, args);
        } catch (const std::exception&) {
            // A method that needs more than blanks has shown what it could.
        }
    }
}

} // namespace zova

// This family has no wizard built yet: the member table answers its methods with
// err::NotBuiltYet until they are bound here.

#include "JscMembers.h"

namespace zova::jsc {

JscFamily blockStatementWizards() {
    return {};
}

} // namespace zova::jsc

// The interface key that a deliverable was built with (its zovaInterfaceKey entry point).
#include "Platform/Automation/ClassFactory.h"
#include "Platform/Automation/InterfaceKey.h"

namespace zova {

const char* deliverableInterfaceKey() {
    static const std::string key = interfaceKey();
    return key.c_str();
}

} // namespace zova

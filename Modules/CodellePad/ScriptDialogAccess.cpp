#include "ScriptDialogAccess.h"

#include "Platform/Automation/AutomationError.h"

namespace zova::scrpad {

std::shared_ptr<ScriptDialogAccess> scriptDialog() {
    throw AutomationError(err::NotBuiltYet, u"The script dialog is not available in this build");
}

void unloadScriptDialog() {}

} // namespace zova::scrpad

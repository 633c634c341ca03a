// Until the two dialogs are part of the build, the requests that need them fail with a
// clear error. The dialogs' own files replace this one.
#include "LinkDialogs.h"

#include "Platform/Automation/AutomationError.h"

namespace zova::linkmoor {

std::shared_ptr<WizUrlBuilderAccess> loadWizUrlBuilder() {
    throw AutomationError(err::NotBuiltYet, u"The link wizard is not available in this build");
}

std::shared_ptr<WizUrlBuilderLocalAccess> loadWizUrlBuilderLocal() {
    throw AutomationError(err::NotBuiltYet, u"The save dialog is not available in this build");
}

} // namespace zova::linkmoor

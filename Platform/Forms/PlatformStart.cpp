#include "PlatformStart.h"

#include "../Automation/ClassRegistry.h"
#include "../Files/AtomicFile.h"
#include "../Win32/ScreenMetrics.h"
#include "Presenter.h"

namespace zova {

void startPlatform() {
    setClassEntryWriter(&files::writeFileAtomically);
    win32::setScreenQuery([] { return forms::presenter().screen(); });
}

} // namespace zova

#include "LockWaitNotice.h"

#include "Platform/Files/FolderLock.h"

#include <ostream>

namespace zova::host {

LockWaitNotice::LockWaitNotice(std::ostream& err, std::string verb, std::string goesOn) {
    files::listenToLockWaits(
        [&err, verb = std::move(verb), goesOn = std::move(goesOn)](const files::LockWait& wait) {
            const std::string locked =
                wait.folder.empty() ? wait.written
                                    : "the folder " + wait.folder.string() + " of " + wait.written;
            err << verb << ": waiting for " << locked << ", which another process has locked; "
                << goesOn << " goes on once it is released, and Ctrl-C leaves " << wait.written
                << " as it was" << std::endl;
        },
        moment);
}

LockWaitNotice::~LockWaitNotice() {
    files::listenToLockWaits({}, moment);
}

} // namespace zova::host

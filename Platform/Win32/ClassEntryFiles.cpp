// The class registry writes its entries as every rewrite of the platform is written.
#include "../Files/AtomicFile.h"

#include "../Automation/ClassRegistry.h"

namespace zova::win32 {

namespace {

[[maybe_unused]] const bool classEntriesAtomic =
    (setClassEntryWriter(&files::writeFileAtomically), true);

} // namespace

} // namespace zova::win32

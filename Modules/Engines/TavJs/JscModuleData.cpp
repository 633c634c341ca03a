/*
 * Keeps, per thread, the selection text that the insertion routines read before writing.
 */
#include "JscModuleData.h"

namespace zova::jsc {

String& SavedSelText() {
    thread_local String saved;
    return saved;
}

} // namespace zova::jsc

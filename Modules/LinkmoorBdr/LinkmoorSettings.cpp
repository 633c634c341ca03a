/*
 * Gives each thread its own settings, made on first use there.
 */
#include "LinkmoorSettings.h"

namespace zova::linkmoor {

LinkmoorSettings& linkmoorSettings() {
    thread_local LinkmoorSettings settings;
    return settings;
}

} // namespace zova::linkmoor

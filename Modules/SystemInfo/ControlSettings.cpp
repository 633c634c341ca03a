/*
 * Keeps one settings record per thread and picks French or English texts from its language.
 */
#include "ControlSettings.h"

namespace zova::sysinfo {

ControlSettings& controlSettings() {
    // Created on each thread's first call; every control on that thread shares this one record.
    thread_local ControlSettings settings;
    return settings;
}

String byLanguage(StringView french, StringView english) {
    switch (controlSettings().language) {
    case 1:
        return String(french);
    case 2:
        return String(english);
    default:
        return {};
    }
}

} // namespace zova::sysinfo

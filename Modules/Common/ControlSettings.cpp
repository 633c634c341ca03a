#include "ControlSettings.h"

namespace zova {

ControlSettings& controlSettings() {
    thread_local ControlSettings settings;
    return settings;
}

} // namespace zova

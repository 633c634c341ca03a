#include "ScriptPadSettings.h"

namespace zova::scrpad {

ScriptPadSettings& scriptPadSettings() {
    thread_local ScriptPadSettings settings;
    return settings;
}

} // namespace zova::scrpad

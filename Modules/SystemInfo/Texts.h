// The texts of this deliverable that follow the thread's language copy.
#pragma once

#include "Modules/Common/ControlSettings.h"

namespace zova::sysinfo {

// French for 1, English for 2, nothing for any other language.
String byLanguage(StringView french, StringView english);

} // namespace zova::sysinfo

// The shell's folders: special folders and the folder picker.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::sysinfo {

// The path of a shell folder (CSIDL); "" when the machine has none. Loads the thread's
// about form, whose window owns the request.
String QuerySpecialFolder(int32_t csidl);
// Lets the author pick a folder; its path, or "" when cancelled.
String BrowseForFolder(int32_t dwHwnd);

} // namespace zova::sysinfo

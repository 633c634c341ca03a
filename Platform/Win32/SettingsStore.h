// The per-user settings store: text values addressed by application, section and key.
// Each application's settings are one small file under $XDG_CONFIG_HOME/zova/settings
// (~/.config when the variable is unset); names are compared without regard to case, and
// any name or value can be kept: nothing in them can reach another file or another entry.
#pragma once

#include "../Automation/Strings.h"

#include "../Files/FolderLock.h"

#include <filesystem>

namespace zova::win32 {

// The folder of the store.
std::filesystem::path settingsFolder();

// The value kept under the three names, or the default when there is none (an empty name
// included) or the store cannot be read.
String getSetting(StringView appName, StringView section, StringView key, StringView defaultValue);
// Holds the store for a read-modify-write of the application's values that must not
// interleave with another process's (saveSetting within it does not wait for the holder
// itself); a wait for another holder names the application's file.
files::FolderLock lockSettingsStore(StringView appName);
// Keeps the value under the three names, replacing the application's file in one step
// under the store's lock, so that values saved by other processes at the same time stay.
// Throws AutomationError 5 for an empty name, and the file error when the store cannot be
// written (the store is then as it was).
void saveSetting(StringView appName, StringView section, StringView key, StringView value);

} // namespace zova::win32

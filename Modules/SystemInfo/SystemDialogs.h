// What this deliverable shows: message boxes and the folder picker.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>
#include <optional>

namespace zova::sysinfo {

class dlgAboutBox;

void showMessage(StringView text, int32_t style, StringView title);
// The folder picker over the whole file system, file-system folders only; the chosen
// folder's drive path, none when cancelled. No title when `title` is none.
std::optional<String> pickFolder(int32_t owner, const std::optional<String>& title);
// Shows the about form modally until it is unloaded.
void presentAboutBox(dlgAboutBox& form);

} // namespace zova::sysinfo

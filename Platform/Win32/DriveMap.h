// Windows paths stay Windows paths inside the system; the drive map places each drive
// letter onto a folder of the file system (by default Z: is /).
#pragma once

#include "../Automation/Strings.h"

#include <filesystem>
#include <optional>

namespace zova::win32 {

// Maps a drive letter onto a folder (made absolute). Throws 76 for a letter that is not
// A to Z.
void mapDrive(char16_t letter, const std::filesystem::path& folder);
// Back to the default map: only Z: mapped, onto /.
void resetDriveMap();
// The folder a drive letter is mapped onto, or none.
std::optional<std::filesystem::path> driveFolder(char16_t letter);

// "C:\w\s.js" to the file-system path; none for a path on an unmapped drive or a path
// that is not a drive path.
std::optional<std::filesystem::path> toNativePath(StringView windowsPath);
// A file-system path to the drive path of the mapped drive whose folder holds it most
// closely ("/tmp/x" to "Z:\tmp\x" with the default map); none when no drive holds it.
std::optional<String> toWindowsPath(const std::filesystem::path& nativePath);

} // namespace zova::win32

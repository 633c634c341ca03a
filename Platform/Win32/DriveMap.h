// Windows paths stay Windows paths inside the system; the drive map places each drive
// letter onto a folder of the file system (by default Z: is /), and keeps the current
// drive and the current folder of each drive as Windows does, without ever changing the
// process's own working folder.
#pragma once

#include "../Automation/Strings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zova::win32 {

// Maps a drive letter onto a folder (made absolute); the drive's current folder is its
// root again. Throws 76 for a letter that is not A to Z.
void mapDrive(char16_t letter, const std::filesystem::path& folder);
// Back to the default map, with no current drive or folder set: the map that the
// environment variable ZOVA_DRIVES gives ("C=/srv/site;Z=/", a relative folder taken
// from the working folder) when it is set and not empty, else only Z: onto /.
void resetDriveMap();
// The folder a drive letter is mapped onto, or none.
std::optional<std::filesystem::path> driveFolder(char16_t letter);
// The entries of ZOVA_DRIVES that were left out of the map, each with its reason.
std::vector<std::string> driveMapProblems();

// ChDrive: the drive named by the first character of the text becomes the current drive;
// an empty text changes nothing. 68 "Device unavailable" for a drive that is not mapped.
void ChDrive(StringView drive);
// ChDir: the folder becomes the current folder of its drive (the current drive stays the
// same). 76 when it is no folder.
void ChDir(StringView path);
// The current folder of the current drive ("C:\Site\docs", "C:\" for a root). Until
// ChDrive and ChDir, the folder the process was started in, as a drive path; empty when
// no mapped drive holds that folder.
String CurDir();

// A path as the system may give it, as a full drive path: "C:\w\s.js" as it stands,
// "s.js" and "..\s.js" from the current folder, "\w\s.js" from the current drive's root,
// "C:s.js" from the current folder of C:. "." and ".." are resolved, never above the
// drive's root; "/" counts as "\". None for a UNC path, a drive that is not a letter, a
// path holding a NUL, or a relative path while no drive is current.
std::optional<String> fullDrivePath(StringView path);

// The file-system path of a path as fullDrivePath takes it; none when its drive is not
// mapped. Each name is taken as it stands when its folder holds it, else without regard
// to case when the folder holds one such name ("C:\SITE\Index.HTM" finds
// /srv/c/Site/index.htm, the first in byte order when several differ only in case);
// names found neither way stay as given.
std::optional<std::filesystem::path> toNativePath(StringView windowsPath);

// A file-system path to the drive path of the mapped drive whose folder holds it most
// closely ("/tmp/x" to "Z:\tmp\x" with the default map); none when no drive holds it.
std::optional<String> toWindowsPath(const std::filesystem::path& nativePath);

// A Windows file name equal to another without regard to case, as Windows compares them.
bool sameNameNoCase(StringView a, StringView b);

} // namespace zova::win32

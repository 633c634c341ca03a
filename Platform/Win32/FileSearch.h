// The file search and the file attributes of the platform, over the folders of the mapped
// drives. Linux keeps no attribute word, so one is made from what it keeps: a folder has
// the folder bit, anything else the archive bit, a name starting with "." is hidden and
// an entry the user may not write is read-only.
#pragma once

#include "../Automation/Strings.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zova::win32 {

inline constexpr uint32_t FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr uint32_t FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr uint32_t FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr uint32_t FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr uint32_t INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// One entry found by a search: its attribute word and its name.
struct FindData {
    uint32_t dwFileAttributes = 0;
    String cFileName;
};

// The entries of a search such as "C:\site\*.*": the folder's "." and ".." first, then
// its entries in the order of their names, as the platform's own file system returns
// them. The last part of the pattern is matched without regard to case, with "*" and "?"
// ("*.*" matches every name). None when the folder cannot be searched (no such folder, no
// access, a path on no mapped drive): the search then has no valid handle. Names that a
// Windows path cannot carry (a control character, one of \ * ? : < > | ", bytes that are
// not UTF-8) are not returned.
std::optional<std::vector<FindData>> FindFiles(StringView pattern);

// The attribute word of a file or folder; INVALID_FILE_ATTRIBUTES when there is none.
uint32_t GetFileAttributes(StringView path);

// The order in which a search returns names: by their upper-case forms, then by code.
bool searchOrder(StringView a, StringView b);
// A file-system name as a Windows name; none when a Windows path cannot carry it (a
// control character, one of \ * ? : < > | ", bytes that are not UTF-8).
std::optional<String> windowsName(std::string_view native);

} // namespace zova::win32

// Reading the small text files of the user's own state (the class registry's entries, the
// user directories' list) without trusting what stands at their names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace zova {

// The most that is read: 64 KiB, unless a caller reads a kind of file that may be
// larger.
inline constexpr off_t smallFileLimit = 64 * 1024;

// The whole text of `file` when it is a regular file of at most `limit` bytes (a whole
// number of KiB). Nothing else is opened or read: a FIFO would wait for a writer, a device
// might never end. The open never waits, and what it opened is checked again. Any other
// file (a FIFO, a device, a link to one, a larger file) gives none and a line on standard
// error, once a process for each file: "zova: WHAT FILE is left out: it is not a regular
// file", "... it is larger than 64 KiB"; a folder, a missing or an unreadable file give
// none without a line.
std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::string_view what,
                                         off_t limit = smallFileLimit);

// Why a file opened for reading must not be read (given its descriptor), or none.
using SmallFileCheck = std::function<std::optional<std::string>(int fd)>;

// The same for `name` in the folder open at `folder` (`file` names it in the line), read
// only when `check` finds nothing against the file opened; what it finds is said as the
// other reasons are.
std::optional<std::string> readSmallFileAt(int folder, const std::string& name,
                                           const std::filesystem::path& file, std::string_view what,
                                           const SmallFileCheck& check);

// Says once a process "zova: WHAT FILE is left out: WHY" on standard error.
void sayLeftOut(std::string_view what, const std::filesystem::path& file, const std::string& why);

} // namespace zova

// Reading whole files and naming their failures: the pieces that every reader and
// rewriter of the system's own files shares.
#pragma once

#include "../Automation/Strings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zova {
class AutomationError;
}

namespace zova::files {

// The folder that holds the file: the current one for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file);

// Whether the kernel's protected-links rule lets this process follow the symbolic link at
// `link`: in a sticky folder that others may write (as /tmp is), only a link whose owner is
// this process's user or the folder's owner is followed. Any other path may be followed.
bool mayFollowLink(const std::filesystem::path& link);

// What a path names once every symbolic link on the way (a folder's or the last name's) is
// followed as the kernel follows it with its protected-links rule on: `file`, an absolute
// path with no link left in it (the names past a missing one as they were given; a chain of
// more than 40 links left unfollowed, for the file operations to fail on), or `refused`,
// the first link that mayFollowLink refuses.
struct FollowedPath {
    std::filesystem::path file;
    std::optional<std::filesystem::path> refused;
};
FollowedPath followLinks(const std::filesystem::path& path);

// The file that a path names once symbolic links are followed (a chain of them, relative
// targets taken from the link's folder). The last link's target need not exist. A chain
// longer than 40 links, or a link that mayFollowLink refuses, is left where it stopped; the
// file operations then fail on it.
std::filesystem::path resolveLinks(const std::filesystem::path& path);

// The automation error for a failed file operation's errno: 76 for a missing path, 61 for
// a full disk, 70 for a refused access (its text "Read-only file system" for a file system
// mounted read-only), 75 otherwise (its text ending in the system's reason, such as
// "(File too large)"). Its text names the file as
// `shownName` gives it (the Windows path the control knows), never the Linux path behind.
[[noreturn]] void throwFileError(int error, StringView shownName);
// The same error, its text the standard one followed by ": " and `what`.
AutomationError fileError(int error, StringView what);

// What reading a whole file found.
enum class ReadResult {
    Read,       // bytes holds the file
    Missing,    // no such file (its folder exists)
    NoFolder,   // the folder is missing, or a part of the path is no folder
    NotRegular, // a folder, FIFO, device or socket: never opened for reading
    Unreadable, // there, but it could not be opened or read to its end
};

struct FileBytes {
    ReadResult result = ReadResult::Missing;
    std::string bytes;
    int error = 0; // the errno behind Unreadable
};

// Reads a regular file whole. A file that is not a regular file is refused before it is
// opened for reading, and the open never waits for a writer, so nothing hangs.
FileBytes readRegularFile(const std::filesystem::path& file);

} // namespace zova::files

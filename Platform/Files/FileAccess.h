// Reading whole files and naming their failures: the pieces that every reader and
// rewriter of the system's own files shares.
#pragma once

#include "../Automation/Strings.h"
#include "FolderWalk.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zova {
class AutomationError;
}

namespace zova::files {

// The folder that holds the file: the current one for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file);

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
// The same for a name that a walk reached, read through its folder's descriptor; a symbolic
// link under the name is no regular file.
FileBytes readRegularFile(const ReachedName& file);

} // namespace zova::files

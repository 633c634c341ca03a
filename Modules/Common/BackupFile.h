// Files that the system rewrites keep their previous version as a backup beside them.
#pragma once

#include "Platform/Automation/Strings.h"
#include "Platform/Win32/AtomicFile.h"

#include <string_view>

namespace zova::common {

// The backup's name: the name without its last four characters, followed by ".bak"
// ("anchors.txt" gives "anchors.bak", "page.html" "page..bak"). A name ending in a dot and
// one or two characters loses only those and the dot ("a.js" gives "a.bak"). Whenever
// that would leave no name in the file's folder, land on another folder, or give the name
// itself, the backup is the whole name followed by ".bak".
String backupName(StringView path);

using BackupOutcome = win32::BackupOutcome;

// Whether a rewrite may go on when the previous version cannot become the backup.
enum class KeepPrevious {
    IfPossible, // replace the file all the same (the outcome says NotKept)
    OrFail,     // leave the file as it is and fail
};

// Rewrites the file at a Windows drive path with `bytes` (win32::rewriteFile): the bytes
// go to a new file beside it, the file as it was becomes the backup named by backupName
// (whole: its bytes, mode and times, even when it cannot be read), then the new file takes
// its place; a symbolic link is written through. Any failure throws AutomationError, names
// the files by their Windows paths, and leaves the previous file under its own name. A
// path on no mapped drive is 76.
BackupOutcome rewriteWithBackup(StringView path, std::string_view bytes,
                                KeepPrevious keep = KeepPrevious::IfPossible);

} // namespace zova::common

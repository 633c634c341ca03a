// Files that the system rewrites keep their previous version as a backup beside them.
#pragma once

#include "Platform/Automation/Strings.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/FileAccess.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zova::forms {
class ComboBox;
}

namespace zova::common {

// The backup's name: the name without its last four characters, followed by ".bak"
// ("anchors.txt" gives "anchors.bak", "page.html" "page..bak"). A name ending in a dot and
// one or two characters loses only those and the dot ("a.js" gives "a.bak"). Whenever
// that would leave no name in the file's folder, land on another folder, or give the name
// itself, the backup is the whole name followed by ".bak".
String backupName(StringView path);

using BackupOutcome = files::BackupOutcome;

// Whether a rewrite may go on when the previous version cannot become the backup.
enum class KeepPrevious {
    IfPossible, // replace the file all the same (the outcome says NotKept)
    OrFail,     // leave the file as it is and fail
};

// Rewrites the file at a Windows drive path with `bytes` (files::rewriteFile): the bytes
// go to a new file beside it, the file as it was becomes the backup named by backupName
// (whole: its bytes, mode and times, even when it cannot be read), then the new file takes
// its place; a symbolic link is written through, but not one that the protected-links rule
// refuses, on any folder of the path (see files::walkTo). Any failure throws AutomationError,
// names the files by their Windows paths, and leaves the previous file under its own name. A
// path on no mapped drive is 76.
BackupOutcome rewriteWithBackup(StringView path, std::string_view bytes,
                                KeepPrevious keep = KeepPrevious::IfPossible);

// Saves the items of a list box to its list file at a Windows drive path: one item a line,
// each ended by CR LF, in the 8-bit code page, through rewriteWithBackup. Reading, merging
// and writing are one step under the folder's lock, in the folder that the path was walked to
// once: the file is read again first and each
// of its entries that the box lacks (compared with case) is added to the box, so that what
// other processes saved since the box was filled stays. A sorted box is written in its
// order; otherwise the file keeps its order and the box's other items follow it. `entriesOf` gives
// a file text's entries as the list's loader takes them. A file that cannot be read merges nothing
// (it becomes the backup whole). Throws AutomationError.
void saveListFile(StringView path, forms::ComboBox& box,
                  const std::function<std::vector<String>(const String&)>& entriesOf);

// Reads a list file whole (files::readRegularFile), its path walked by files::walkTo. A
// missing file in an existing folder is created empty (read as such); a file that another
// process created meanwhile is never replaced: it is read instead. A symbolic link to a
// missing file creates its target; a link that the protected-links rule refuses leaves the
// file unread (Unreadable). A file that cannot be created throws AutomationError, naming it
// as `shownName`.
files::FileBytes readOrCreateListFile(const std::filesystem::path& file, StringView shownName);

} // namespace zova::common

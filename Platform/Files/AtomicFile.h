// Rewriting a file so that nothing is lost: never half-written, the previous version kept
// as the backup, and on any failure the previous file back under its own name.
#pragma once

#include "../Automation/AutomationError.h"
#include "../Automation/Strings.h"
#include "FolderWalk.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zova::files {

// How one rewrite treats the file's previous version, and how its errors name files.
struct RewriteOptions {
    // Where the previous version goes (replacing an older backup); none keeps no backup. A
    // bare name lies beside the file, in the folder it is written in; any other path is
    // walked as the file's is (see walkTo), its last name never followed.
    std::optional<std::filesystem::path> backup;
    // True: when the previous version cannot become the backup, fail and leave the file as
    // it is. False: replace the file all the same (the outcome says NotKept).
    bool backupRequired = false;
    // The names that errors give the file and the backup, as the user knows them (a
    // control's Windows path); empty: the file-system path.
    String shownName;
    String shownBackupName;
    // True: where a new file under the file's name would not be the same file (it has
    // other hard links, or this process cannot give a new file its owner and group), the
    // file keeps its identity: its backup is a copy, then the bytes are written over its
    // own and flushed, under a lock of the file itself (which its names in other folders
    // share), with the signals that would end the process held until the file is whole.
    // False: the file is always replaced by a new one.
    bool keepIdentity = false;
    // Where the backup's name is a file of another user that this process may neither
    // replace nor remove (in a folder with the sticky bit), the backup takes the first of
    // that name followed by ".1", ".2" ... up to ".99" that is free or may be replaced, and
    // this is told the name (before the file is written). Unset, the backup keeps its name.
    std::function<void(const std::filesystem::path&)> backupElsewhere;
    // Told the names of the extended attributes that the new file could not be given (it
    // is written all the same); unset, they go unsaid.
    std::function<void(const std::vector<std::string>&)> attributesNotKept;
    // Told the mode that the backup was given where it is a copy that could not be given
    // the file's access list (this process cannot give it the file's owner or group): one
    // that opens it to no one whom the list kept out. Unset, it goes unsaid.
    std::function<void(mode_t)> backupListNotKept;
    // The file's bytes as the caller has them, read under the folder's lock and the file's
    // own (FolderLock, FileLock), which it holds until the rewrite returns: a file written in
    // place is then not read again for its backup's copy and its way back. Unset, the
    // rewrite reads them itself.
    std::optional<std::string_view> previousBytes;
};

// The error of a rewrite that stopped, with backupRequired, because the previous version
// could not become the backup; the file is as it was.
class BackupError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

enum class BackupOutcome {
    NoPreviousFile, // there was no file: nothing to keep
    Kept,           // the previous version is now the backup
    NotKept,        // it could not be kept (or no backup was asked for); the old backup stays
};

// Replaces the contents of the file at `target` (a plain file-system path) with `bytes`:
//  1. The bytes go to a new file in the same folder, which is flushed to disk. It takes
//     the previous file's mode, access list and extended attributes (and owner, where the
//     process may give it; what cannot be kept leaves no one more access than before); a
//     new file gets 0666 less the umask. What killed rewrites of the file left in the
//     folder (their hidden new files) is removed first.
//  2. With a backup asked for, the previous file becomes the backup whole (same bytes,
//     mode and times; through a link, even when this process cannot read it): by a second
//     link to it under a hidden name, which takes the backup's name only once the new file
//     has replaced the previous one (so that the backup is never a second name of the
//     file, and the older backup stays until the file is replaced). Where no such link can
//     be made (a file system without hard links), a copy with the same mode and times takes
//     the link's part, so that the file's name holds the previous file until the new one
//     replaces it; when the file is reached through a symbolic link to another folder, the
//     copy takes the backup's name before the file is replaced.
//  3. The new file is renamed over the previous one.
// The signals that would end or stop the process (see HeldSignals) wait from the backup's
// first step until the renames are done.
// With keepIdentity, a file that a new one would not be is written in place instead (see
// RewriteOptions): a failure then puts its previous bytes back and the older backup in its
// place, or, when even the bytes cannot be put back, says that the previous version is in
// the backup. The extended attributes that the kernel took away from the file as it was
// written (security.capability) go to attributesNotKept.
// The path is walked once (walkTo): a symbolic link on it, a folder's or the last name's, is
// followed by the protected-links rule, and one that the rule refuses is an error (70). All
// that follows is done relative to the folder reached, so that nothing put on the path
// meanwhile leads the rewrite elsewhere; the file's target is replaced and a link to it
// stays. The folder is locked for the length of the rewrite (see FolderLock), so rewrites of
// two processes never interleave; a folder that cannot be locked is an error. Any failure
// throws AutomationError (see throwFileError) and leaves the previous file under its own name,
// its bytes as they were; the new file is removed (when the previous file cannot be put back,
// the error says where it is). A backup that was required and could not be made throws
// BackupError.
BackupOutcome rewriteFile(const std::filesystem::path& target, std::string_view bytes,
                          const RewriteOptions& options = {});
// The same for a file that a walk reached already, in the folder it holds; a symbolic link
// found under its name now is an error.
BackupOutcome rewriteFile(const ReachedName& target, std::string_view bytes,
                          const RewriteOptions& options = {});

// rewriteFile without a backup.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace zova::files

#include "AtomicFile.h"

#include "../Automation/AccessList.h"
#include "../Automation/AutomationError.h"
#include "../Automation/Descriptor.h"
#include "FileAccess.h"
#include "FolderLock.h"
#include "HeldSignals.h"
#include "KeptAttributes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zova::files {

namespace {

namespace fs = std::filesystem;

// The longest name that the file system takes, and what freshName adds to a name: a dot
// before it, and a dot, ten letters or digits and an ending of four after it.
constexpr size_t longestName = 255;
constexpr size_t freshNameAdds = 1 + 1 + 10 + 4;

// The part of `name` that the names made beside it repeat: all of it, or as much of its
// beginning as keeps them within the file system's limit (cut before a character).
std::string stemOf(const fs::path& name) {
    std::string stem = name.filename().string();
    if (stem.size() + freshNameAdds > longestName) {
        size_t cut = longestName - freshNameAdds;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.resize(cut);
    }
    return stem;
}

// A hidden name beside `name`, all but certain to be free in its folder: "." stem "." ten
// letters or digits, then `ending` (".tmp": a file of a rewrite under way, which the next
// rewrite removes if this one was killed; ".old": an older backup set aside, kept).
std::string freshName(const fs::path& name, std::string_view ending = ".tmp") {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 10; ++i)
        suffix += digits[random() % (sizeof digits - 1)];
    return "." + stemOf(name) + "." + suffix + std::string(ending);
}

// Whether two descriptors hold one folder.
bool sameFolder(int a, int b) {
    struct stat first {};
    struct stat second {};
    return a == b || (::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 &&
                      first.st_dev == second.st_dev && first.st_ino == second.st_ino);
}

// A path to the file open as `fd` for the calls that take only paths (its extended
// attributes): the kernel's name of the descriptor, or `walked` where /proc is not mounted.
std::string pathOfDescriptor(int fd, const fs::path& walked) {
    std::string own = "/proc/self/fd/" + std::to_string(fd);
    return ::access(own.c_str(), F_OK) == 0 ? own : walked.string();
}

void syncFolder(int folder) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// A failed system call of the rewrite, with its reason; turned into the automation error
// where the rewrite gives up.
struct Failure {
    int error;
};

// A file of ours in a folder, removed unless it is released.
struct OwnFile {
    int folder;
    std::string name;
    bool live = true;
    OwnFile(int f, std::string n) : folder(f), name(std::move(n)) {}
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    ~OwnFile() {
        if (live)
            ::unlinkat(folder, name.c_str(), 0);
    }
};

[[noreturn]] void failClosing(int fd, int folder, const std::string& name, int error) {
    ::close(fd);
    ::unlinkat(folder, name.c_str(), 0);
    throw Failure{error};
}

// Whether `entry` is a name that freshName gives beside `name` with the ending ".tmp".
bool isFreshNameOf(std::string_view entry, const std::string& name) {
    const std::string stem = stemOf(name);
    if (entry.size() != stem.size() + freshNameAdds || entry.front() != '.' ||
        entry.substr(1, stem.size()) != stem || !entry.ends_with(".tmp") ||
        entry[1 + stem.size()] != '.')
        return false;
    for (char c : entry.substr(2 + stem.size(), 10))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Removes what rewrites of these names that were killed midway left in the folder: their
// new files and backup links. The caller holds the folder's lock, so no rewrite of them
// is under way; only regular files are removed.
void removeStaleFiles(int folder, std::initializer_list<std::string> names) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found = entry->d_name;
        if (found.size() < 16 || found.front() != '.' || !found.ends_with(".tmp"))
            continue;
        for (const std::string& name : names) {
            if (name.empty() || !isFreshNameOf(found, name))
                continue;
            struct stat st {};
            const std::string stale(found);
            if (::fstatat(folder, stale.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode))
                ::unlinkat(folder, stale.c_str(), 0);
            break;
        }
    }
    ::closedir(dir);
}

// Writes all the bytes at the offset; 0, or the errno of the write that failed. Every
// writer here flushes the file next: a large write goes in parts, each sent on its way to
// the disk as soon as it is written, so that the disk works while the rest is copied and
// the flush waits for less.
int writeAll(int fd, std::string_view bytes, off_t at) {
    constexpr size_t part = size_t(8) << 20;
    for (size_t done = 0; done < bytes.size();) {
        const size_t size = std::min(part, bytes.size() - done);
        const ssize_t n = ::pwrite(fd, bytes.data() + done, size, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // Advice only: the flush that follows is what makes the bytes durable.
        if (bytes.size() > part)
            (void)::sync_file_range(fd, at + static_cast<off_t>(done), n, SYNC_FILE_RANGE_WRITE);
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Writes the bytes into a new file of the folder beside `name` and flushes it; its name in
// the folder. It gets the mode, owner, access list and extended attributes of `like` (the
// file at `likePath`; its times too with `keepTimes`; the names of the extended attributes
// it could not get go to `notKept`), or, without `like`, 0666 less the umask. The file is
// never more open than the one it ends as, not even for the instant after it is made.
// Throws Failure.
std::string writeNewFile(int folder, const fs::path& name, std::string_view bytes,
                         const struct stat* like, const std::string& likePath, bool keepTimes,
                         std::vector<std::string>* notKept = nullptr) {
    std::string path;
    int fd = -1;
    // Two random names of 36^10 meet by chance almost never; a name taken 64 times in a row
    // is no chance but something that takes every name, and waiting it out would never end.
    constexpr int mostTakenNames = 64;
    // A file that takes another's mode has none until it is given that one; a file made new
    // gets its own from the kernel at once: 0666 less the umask.
    const mode_t mode = like ? 0 : 0666;
    for (int attempt = 0; fd < 0; ++attempt) {
        path = freshName(name);
        fd = ::openat(folder, path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && (errno != EEXIST || attempt == mostTakenNames))
            throw Failure{errno};
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        failClosing(fd, folder, path, errno);
    if (const int e = writeAll(fd, bytes, 0))
        failClosing(fd, folder, path, e);
    if (like) {
        std::vector<std::string> unkept;
        if (const int e = keepAttributes(fd, made, likePath.c_str(), *like, unkept))
            failClosing(fd, folder, path, e);
        if (notKept)
            *notKept = std::move(unkept);
    }
    if (like && keepTimes) {
        const struct timespec times[2] = {like->st_atim, like->st_mtim};
        (void)::futimens(fd, times);
    }
    if (::fsync(fd) != 0)
        failClosing(fd, folder, path, errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlinkat(folder, path.c_str(), 0);
        throw Failure{e};
    }
    return path;
}

// What making the backup did, and how to undo it.
struct Backup {
    BackupOutcome outcome = BackupOutcome::NotKept;
    int error = EIO;
    std::optional<std::string> older; // the older backup, set aside beside it until the
                                      // rewrite is done
    // A hidden second name of the previous file beside the backup (where none can be made, a
    // copy of it), which takes the backup's name once the new file has taken the file's:
    // until then the older backup stays.
    std::optional<std::string> secondName;
};

// Where the backup goes: a bare name beside the file, any other path walked to its folder
// (its last name never followed); none without a backup, or, with `error`, when the walk
// failed.
struct BackupPlace {
    std::optional<ReachedName> at;
    int error = 0;
};
BackupPlace backupOf(const ReachedName& file, const RewriteOptions& options) {
    if (!options.backup)
        return {};
    const fs::path& backup = *options.backup;
    if (!backup.has_parent_path() && backup.has_filename() && backup != "." && backup != "..")
        return {file.beside(backup.string())};
    Walk walk = walkTo(backup, LastName::Keep);
    return {std::move(walk.reached), walk.error};
}

// Whether a name of the file may be made in the folder, replaced and taken away again: in a
// folder with the sticky bit only the file's owner, the folder's or the superuser may.
bool mayLinkIn(int folder, const struct stat& file) {
    struct stat st {};
    return ::fstat(folder, &st) != 0 || !(st.st_mode & S_ISVTX) || file.st_uid == ::geteuid() ||
           st.st_uid == ::geteuid() || ::geteuid() == 0;
}

// The most names tried beside a backup's own (see RewriteOptions::backupElsewhere).
constexpr int mostBackupNames = 99;

// The name the backup takes: its own, or, when that is a file of another user that this
// process may neither replace nor remove (in a sticky folder), and `elsewhere` is asked
// for, the first of the name followed by ".1", ".2" ... that is free or may be replaced.
ReachedName backupNameToTake(const ReachedName& backup, bool elsewhere) {
    for (int n = 0; elsewhere && n <= mostBackupNames; ++n) {
        const std::string name = n == 0 ? backup.name : backup.name + "." + std::to_string(n);
        struct stat st {};
        if (::fstatat(backup.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            mayLinkIn(backup.fd(), st))
            return backup.beside(name);
    }
    return backup;
}

// Sets the regular file under `backup` (an older backup) aside under a name beside it that
// no later rewrite removes, to be put back should the rewrite fail; none when there is none,
// or it stays (then it is replaced).
std::optional<std::string> setAside(const ReachedName& backup) {
    struct stat st {};
    if (::fstatat(backup.fd(), backup.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
        return std::nullopt;
    std::string aside = freshName(backup.name, ".old");
    if (::renameat(backup.fd(), backup.name.c_str(), backup.fd(), aside.c_str()) != 0)
        return std::nullopt;
    return aside;
}

// A copy of the previous file (of status `old`, at `oldPath` for its attributes, its bytes
// `previous`), with the same mode and times, in a new file beside the backup: its name
// there. A copy that could not be given the file's access list has its mode told to
// `listNotKept`. Throws Failure.
std::string copyForBackup(const std::string& oldPath, const struct stat& old,
                          std::string_view previous, const ReachedName& backup,
                          const std::function<void(mode_t)>& listNotKept) {
    std::vector<std::string> notKept;
    std::string copy =
        writeNewFile(backup.fd(), backup.name, previous, &old, oldPath, true, &notKept);
    struct stat made {};
    if (listNotKept && std::ranges::find(notKept, accessListAttribute) != notKept.end() &&
        ::fstatat(backup.fd(), copy.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0)
        listNotKept(made.st_mode & 07777);
    return copy;
}

// The same, its bytes read from `file`. Throws Failure.
std::string copyOf(const ReachedName& file, const std::string& oldPath, const struct stat& old,
                   const ReachedName& backup, const std::function<void(mode_t)>& listNotKept) {
    FileBytes previous = readRegularFile(file);
    if (previous.result != ReadResult::Read)
        throw Failure{previous.error ? previous.error : EIO};
    return copyForBackup(oldPath, old, previous.bytes, backup, listNotKept);
}

// Makes the copy the backup; the older backup is set aside meanwhile (as `older`). 0, or
// the errno that stopped it (the older backup then back in its place).
int placeBackup(OwnFile& copy, const ReachedName& backup, std::optional<std::string>& older) {
    older = setAside(backup);
    if (::renameat(backup.fd(), copy.name.c_str(), backup.fd(), backup.name.c_str()) != 0) {
        const int e = errno;
        // Should even that fail, it stays aside, removed by no one.
        if (older)
            (void)::renameat(backup.fd(), older->c_str(), backup.fd(), backup.name.c_str());
        older.reset();
        return e;
    }
    copy.live = false;
    return 0;
}

// Whether a backup under `backup` would take the place of the file (of status `old`) or of
// a symbolic link to it.
bool backupIsTheFile(const ReachedName& file, const struct stat& old, const ReachedName& backup) {
    if (backup.name == file.name && sameFolder(backup.fd(), file.fd()))
        return true;
    struct stat standing {};
    struct stat followed {};
    return ::fstatat(backup.fd(), backup.name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(standing.st_mode) &&
           ::fstatat(backup.fd(), backup.name.c_str(), &followed, 0) == 0 &&
           followed.st_dev == old.st_dev && followed.st_ino == old.st_ino;
}

// Makes the previous file (of status `old`, at `oldPath` for its attributes) the backup.
// A copy that could not be given the file's access list has its mode told to `listNotKept`.
Backup makeBackup(const ReachedName& file, const std::string& oldPath, const struct stat& old,
                  const ReachedName& backup, const std::function<void(mode_t)>& listNotKept) {
    Backup made;
    if (backupIsTheFile(file, old, backup)) {
        made.error = EINVAL;
        return made;
    }
    const int folder = backup.fd();
    struct stat standing {};
    if (::fstatat(folder, backup.name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(standing.st_mode)) {
        made.error = EISDIR;
        return made;
    }
    // A second link to the same file under a hidden name: the file stays in place, and the
    // backup's name is left to the older backup until the new file has replaced the file.
    const std::string linkName = freshName(backup.name);
    if (!mayLinkIn(folder, old)) {
        made.error = EPERM;
    } else if (::linkat(file.fd(), file.name.c_str(), folder, linkName.c_str(), 0) == 0) {
        made.secondName = linkName;
        made.outcome = BackupOutcome::Kept;
        return made;
    } else {
        made.error = errno;
    }
    try {
        if (sameFolder(folder, file.fd())) {
            // Where no second name can be made, a copy under the hidden name takes its
            // part: the file stays under its own name until the new file replaces it.
            made.secondName = copyOf(file, oldPath, old, backup, listNotKept);
        } else {
            // A file whose backup lies in another folder (beside a link to it) stays where it
            // is: its backup is a copy, in place before the file is replaced.
            OwnFile copy(backup.fd(), copyOf(file, oldPath, old, backup, listNotKept));
            made.error = placeBackup(copy, backup, made.older);
        }
    } catch (const Failure& f) {
        made.error = f.error;
    }
    if (made.secondName || made.error == 0)
        made.outcome = BackupOutcome::Kept;
    return made;
}

// The reason `e` that putting things back failed, in parentheses, where it is not the
// rewrite's own `error`, which the error gives already.
String otherReason(int error, int e) {
    return e == error ? String() : u" (" + fromUtf8(std::strerror(e)) + u")";
}

// Puts the older backup back under the backup's name after the new file could not take
// the file's place; throws, naming where it is when it could not be put back.
void rollBack(const Backup& backup, const ReachedName& backupName, int error, StringView shown,
              StringView shownBackup) {
    const int folder = backupName.fd();
    if (backup.older &&
        ::renameat(folder, backup.older->c_str(), folder, backupName.name.c_str()) != 0) {
        const int e = errno;
        throw fileError(error, String(shown) + u" was not replaced, and the older backup " +
                                   String(shownBackup) + u" stays beside it as " +
                                   fromUtf8(*backup.older) + otherReason(error, e));
    }
    throwFileError(error, shown);
}

// The error of a rewrite that a backup it required stopped.
[[noreturn]] void throwBackupError(int error, StringView shown, StringView shownBackup) {
    const AutomationError e =
        fileError(error, u"the backup " + String(shownBackup) + u" could not be made, so " +
                             String(shown) + u" was not replaced");
    throw BackupError(e.number(), e.description());
}

// Gives the previous file, under its hidden second name beside the backup now that the new
// file has replaced it, the backup's name, in place of the older backup. 0, or the errno
// that stopped it: the second name is then removed, the older backup staying; a backup that
// was required puts the previous file back under its own name and throws BackupError, or,
// where even that fails, keeps it beside the backup under a name that no later rewrite
// removes, and throws an error that names it.
int takeBackupName(OwnFile& secondName, const ReachedName& file, const ReachedName& backup,
                   bool required, StringView shown, StringView shownBackup) {
    const int folder = backup.fd();
    // A backup that was the same file already leaves the second name standing, which goes.
    if (::renameat(folder, secondName.name.c_str(), folder, backup.name.c_str()) == 0)
        return 0;
    const int error = errno;
    if (!required)
        return error;
    secondName.live = false;
    if (::renameat(folder, secondName.name.c_str(), file.fd(), file.name.c_str()) == 0)
        throwBackupError(error, shown, shownBackup);
    const int e = errno;
    String where = fromUtf8(secondName.name);
    if (const std::string kept = freshName(backup.name, ".old");
        ::renameat(folder, secondName.name.c_str(), folder, kept.c_str()) == 0)
        where = fromUtf8(kept);
    else
        where += u", which the next rewrite removes: move it elsewhere first";
    throw fileError(error, u"the backup " + String(shownBackup) + u" could not be made, and " +
                               String(shown) + u" was replaced all the same: its previous " +
                               u"version stays beside the backup as " + where +
                               otherReason(error, e));
}

// Whether replacing the file by a new one under its name would leave it what it was: its
// only name (a hard link elsewhere would keep the old text), and an owner and group that
// this process can give the new file.
bool renamingKeepsIdentity(const struct stat& old) {
    if (old.st_nlink > 1)
        return false;
    if (::geteuid() == 0)
        return true;
    if (old.st_uid != ::geteuid())
        return false;
    if (old.st_gid == ::getegid())
        return true;
    std::vector<gid_t> groups(static_cast<size_t>(std::max(0, ::getgroups(0, nullptr))));
    const int n = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(0, n), old.st_gid) !=
           groups.begin() + std::max(0, n);
}

// Takes room for `size` bytes in the file, so that a full disk or a size limit is met
// before a byte of it changes; 0, or the errno. A file system that cannot take room ahead
// (EOPNOTSUPP) takes none: the write itself then meets what stops it.
int reserve(int fd, off_t size) {
    int r;
    do
        r = ::fallocate(fd, 0, 0, size);
    while (r != 0 && errno == EINTR);
    return r == 0 || errno == EOPNOTSUPP ? 0 : errno;
}

// Writes the bytes over the file's own (open as `fd`, `previous` its bytes before) and
// flushes them, room for them taken first. 0, or the errno that stopped it, the previous
// bytes then put back; its negative when even those could not be put back.
int writeOver(int fd, std::string_view bytes, std::string_view previous) {
    const auto size = static_cast<off_t>(bytes.size());
    int e = bytes.size() > previous.size() ? reserve(fd, size) : 0;
    if (e == 0 && (e = writeAll(fd, bytes, 0)) == 0 && ::ftruncate(fd, size) != 0)
        e = errno;
    if (e == 0 && ::fsync(fd) != 0)
        e = errno;
    if (e == 0)
        return 0;
    if (writeAll(fd, previous, 0) != 0 ||
        ::ftruncate(fd, static_cast<off_t>(previous.size())) != 0 || ::fsync(fd) != 0)
        return -e;
    return e;
}

// The names in `before` that `after` lacks.
std::vector<std::string> lostNames(const std::vector<std::string>& before,
                                   const std::vector<std::string>& after) {
    std::vector<std::string> lost;
    for (const std::string& name : before)
        if (std::find(after.begin(), after.end(), name) == after.end())
            lost.push_back(name);
    return lost;
}

// Rewrites the file where it is, keeping its inode, links, owner, mode and attributes (at
// `oldPath`, a name of the file itself): the backup is a copy (the older backup set aside
// until the file is written), then the bytes are written over the file's own. Called under
// the folder's lock; the file itself is locked too, for its names in other folders, and the
// signals that would end the process are held while its bytes change.
BackupOutcome rewriteInPlace(const ReachedName& file, const std::string& oldPath,
                             const struct stat& old, std::string_view bytes,
                             const BackupPlace& backupPlace, const RewriteOptions& options,
                             StringView shown, StringView shownBackup) {
    const std::optional<ReachedName>& backup = backupPlace.at;
    const FileLock lock(file, toUtf8(shown));
    if (!lock.held())
        throw fileError(lock.error(), String(shown) + u" (it could not be locked)");
    if (lock.device() != old.st_dev || lock.inode() != old.st_ino)
        throwFileError(EAGAIN, shown);
    FileBytes read;
    if (!options.previousBytes) {
        read = readRegularFile(file);
        if (read.result != ReadResult::Read)
            throwFileError(read.error ? read.error : EIO, shown);
    }
    const std::string_view previous = options.previousBytes.value_or(read.bytes);
    Backup made;
    std::optional<OwnFile> copy;
    int e = 0;
    if (options.backup) {
        try {
            if (!backup)
                e = backupPlace.error;
            else if (backupIsTheFile(file, old, *backup))
                e = EINVAL;
            else
                copy.emplace(backup->fd(), copyForBackup(oldPath, old, previous, *backup,
                                                         options.backupListNotKept));
        } catch (const Failure& f) {
            e = f.error;
        }
    }
    const std::vector<std::string> attributes = attributeNamesOf(oldPath.c_str());
    {
        // From the older backup set aside to the file whole, or both as they were.
        const HeldSignals held;
        if (copy && (e = placeBackup(*copy, *backup, made.older)) == 0) {
            // The backup is on disk before a byte of the file changes.
            syncFolder(backup->fd());
            made.outcome = BackupOutcome::Kept;
        }
        if (e != 0 && options.backupRequired)
            throwBackupError(e, shown, shownBackup);
        // Read and written; never waiting for a reader, should a FIFO have taken the file's
        // place meanwhile.
        const int fd = ::openat(file.fd(), file.name.c_str(),
                                O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat now {};
        e = fd < 0                                                 ? errno
            : ::fstat(fd, &now) != 0                               ? errno
            : now.st_dev != old.st_dev || now.st_ino != old.st_ino ? EAGAIN
                                                                   : writeOver(fd, bytes, previous);
        if (fd >= 0)
            ::close(fd);
        if (e > 0)
            rollBack(made, backup.value_or(file), e, shown, shownBackup);
        if (e == 0 && made.older)
            ::unlinkat(backup->fd(), made.older->c_str(), 0);
    }
    if (e < 0) {
        String said = String(shown) + u" was written part-way, and its previous version is in " +
                      String(shownBackup);
        if (made.older)
            said += u" (the older backup beside it as " + fromUtf8(*made.older) + u")";
        throw fileError(-e, said);
    }
    // Writing into a file makes the kernel take some attributes away (security.capability).
    if (const auto lost = lostNames(attributes, attributeNamesOf(oldPath.c_str()));
        !lost.empty() && options.attributesNotKept)
        options.attributesNotKept(lost);
    return made.outcome;
}

// Rewrites the file under `file`, its previous version going to `backupPlace`. The names
// that errors give are set in the options.
BackupOutcome rewriteAt(const ReachedName& file, BackupPlace backupPlace, std::string_view bytes,
                        const RewriteOptions& options) {
    const String& shown = options.shownName;
    String shownBackup = options.shownBackupName;
    const std::optional<ReachedName>& backup = backupPlace.at;
    const int folder = file.fd();
    FolderLock lock(file, toUtf8(shown));
    if (!lock.held()) {
        if (lock.error() == ENOENT || lock.error() == ENOTDIR)
            throwFileError(lock.error(), shown);
        throw fileError(lock.error(), shown + u" (its folder could not be locked)");
    }

    // The previous file itself, held for its status and attributes.
    const Descriptor previous(::openat(folder, file.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat old {};
    bool exists = false;
    if (previous.get() >= 0) {
        if (::fstat(previous.get(), &old) != 0)
            throwFileError(errno, shown);
        // A link put under the name since it was reached is not followed.
        if (S_ISLNK(old.st_mode))
            throwFileError(ELOOP, shown);
        if (!S_ISREG(old.st_mode))
            throwFileError(EISDIR, shown);
        exists = true;
    } else if (errno != ENOENT) {
        throwFileError(errno, shown);
    }
    const std::string oldPath = exists ? pathOfDescriptor(previous.get(), file.path()) : "";
    if (backup) {
        const std::string own = backup->name;
        backupPlace.at = backupNameToTake(*backup, exists && options.backupElsewhere);
        if (backup->name != own) {
            const std::string suffix = backup->name.substr(own.size());
            shownBackup += fromUtf8(suffix);
            options.backupElsewhere(options.backup->string() + suffix);
        }
    }
    const bool backupBeside = backup && sameFolder(backup->fd(), folder);
    removeStaleFiles(folder, {file.name, backupBeside ? backup->name : std::string()});
    // A stale name removed may have been a second name of the file: its count of names is
    // taken again.
    if (exists && ::fstat(previous.get(), &old) != 0)
        throwFileError(errno, shown);
    if (exists && options.keepIdentity && !renamingKeepsIdentity(old))
        return rewriteInPlace(file, oldPath, old, bytes, backupPlace, options, shown, shownBackup);

    std::optional<OwnFile> fresh;
    std::vector<std::string> notKept;
    try {
        fresh.emplace(folder, writeNewFile(folder, file.name, bytes, exists ? &old : nullptr,
                                           oldPath, false, &notKept));
    } catch (const Failure& f) {
        throwFileError(f.error, shown);
    }

    // From the backup's first step to the file replaced and the backup in place, or all as
    // it was.
    const HeldSignals held;
    Backup made;
    if (!exists) {
        made.outcome = BackupOutcome::NoPreviousFile;
    } else if (options.backup) {
        made = backup ? makeBackup(file, oldPath, old, *backup, options.backupListNotKept)
                      : Backup{.error = backupPlace.error};
        if (made.outcome != BackupOutcome::Kept && options.backupRequired)
            throwBackupError(made.error, shown, shownBackup);
    }
    std::optional<OwnFile> secondName;
    if (made.secondName)
        secondName.emplace(backup->fd(), *made.secondName);

    if (::renameat(folder, fresh->name.c_str(), folder, file.name.c_str()) != 0) {
        const int e = errno;
        rollBack(made, backup.value_or(file), e, shown, shownBackup);
    }
    fresh->live = false;
    if (secondName &&
        (made.error = takeBackupName(*secondName, file, *backup, options.backupRequired, shown,
                                     shownBackup)) != 0)
        made.outcome = BackupOutcome::NotKept;
    if (made.older)
        ::unlinkat(backup->fd(), made.older->c_str(), 0);
    syncFolder(folder);
    if (backup && !backupBeside)
        syncFolder(backup->fd());
    if (!notKept.empty() && options.attributesNotKept)
        options.attributesNotKept(notKept);
    return made.outcome;
}

} // namespace

namespace {

// The options with the names that errors give filled in, from `file` and the backup's path
// where they are not given.
RewriteOptions named(const RewriteOptions& options, const fs::path& file) {
    RewriteOptions out = options;
    if (out.shownName.empty())
        out.shownName = fromUtf8(file.string());
    if (out.backup && out.shownBackupName.empty())
        out.shownBackupName = fromUtf8(out.backup->string());
    return out;
}

} // namespace

BackupOutcome rewriteFile(const fs::path& target, std::string_view bytes,
                          const RewriteOptions& options) {
    const RewriteOptions withNames = named(options, target);
    const ReachedName file = reachOrThrow(target, withNames.shownName);
    return rewriteAt(file, backupOf(file, withNames), bytes, withNames);
}

BackupOutcome rewriteFile(const ReachedName& target, std::string_view bytes,
                          const RewriteOptions& options) {
    const RewriteOptions withNames = named(options, target.path());
    return rewriteAt(target, backupOf(target, withNames), bytes, withNames);
}

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    rewriteFile(target, bytes);
}

} // namespace zova::files

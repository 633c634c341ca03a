#include "AtomicFile.h"

#include "../Automation/AutomationError.h"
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

// A hidden name in the folder, beside `name`, that is all but certain to be free: "." stem
// "." ten letters or digits, then `ending` (".tmp": a file of a rewrite under way, which the
// next rewrite removes if this one was killed; ".old": an older backup set aside, kept).
fs::path freshName(const fs::path& folder, const fs::path& name, std::string_view ending = ".tmp") {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 10; ++i)
        suffix += digits[random() % (sizeof digits - 1)];
    return folder / ("." + stemOf(name) + "." + suffix + std::string(ending));
}

// Whether two paths name one folder.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return a == b || fs::equivalent(a, b, ec);
}

// A failed system call of the rewrite, with its reason; turned into the automation error
// where the rewrite gives up.
struct Failure {
    int error;
};

// A file of ours that is removed unless it is released.
struct OwnFile {
    fs::path path;
    bool live = true;
    OwnFile(fs::path p) : path(std::move(p)) {}
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    ~OwnFile() {
        if (live)
            ::unlink(path.c_str());
    }
};

[[noreturn]] void failClosing(int fd, const fs::path& file, int error) {
    ::close(fd);
    ::unlink(file.c_str());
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
void removeStaleFiles(const fs::path& folder, std::initializer_list<std::string> names) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found = entry->d_name;
        if (found.size() < 16 || found.front() != '.' || !found.ends_with(".tmp"))
            continue;
        for (const std::string& name : names) {
            if (name.empty() || !isFreshNameOf(found, name))
                continue;
            struct stat st {};
            const fs::path stale = folder / found;
            if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                ::unlink(stale.c_str());
            break;
        }
    }
    ::closedir(dir);
}

// Writes all the bytes at the offset; 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes, off_t at) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Writes the bytes into a new file of the folder and flushes it. It gets the mode, owner,
// access list and extended attributes of `like` (the file at `likePath`; its times too
// with `keepTimes`; the names of the extended attributes it could not get go to
// `notKept`), or, without `like`, 0666 less the umask. The file is never more open than
// the one it ends as, not even for the instant after it is made. Throws Failure.
fs::path writeNewFile(const fs::path& folder, const fs::path& name, std::string_view bytes,
                      const struct stat* like, const fs::path& likePath, bool keepTimes,
                      std::vector<std::string>* notKept = nullptr) {
    fs::path path;
    int fd = -1;
    // Two random names of 36^10 meet by chance almost never; a name taken 64 times in a row
    // is no chance but something that takes every name, and waiting it out would never end.
    constexpr int mostTakenNames = 64;
    // A file that takes another's mode has none until it is given that one; a file made new
    // gets its own from the kernel at once: 0666 less the umask.
    const mode_t mode = like ? 0 : 0666;
    for (int attempt = 0; fd < 0; ++attempt) {
        path = freshName(folder, name);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && (errno != EEXIST || attempt == mostTakenNames))
            throw Failure{errno};
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        failClosing(fd, path, errno);
    if (const int e = writeAll(fd, bytes, 0))
        failClosing(fd, path, e);
    if (like) {
        std::vector<std::string> unkept;
        if (const int e = keepAttributes(fd, made, likePath.c_str(), *like, unkept))
            failClosing(fd, path, e);
        if (notKept)
            *notKept = std::move(unkept);
    }
    if (like && keepTimes) {
        const struct timespec times[2] = {like->st_atim, like->st_mtim};
        (void)::futimens(fd, times);
    }
    if (::fsync(fd) != 0)
        failClosing(fd, path, errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(path.c_str());
        throw Failure{e};
    }
    return path;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// What making the backup did, and how to undo it.
struct Backup {
    BackupOutcome outcome = BackupOutcome::NotKept;
    int error = EIO;
    bool movedAway = false;        // the previous file was renamed to the backup
    std::optional<fs::path> older; // the older backup, set aside until the rewrite is done
};

// Whether a name of the file may be made in the folder, replaced and taken away again: in a
// folder with the sticky bit only the file's owner, the folder's or the superuser may.
bool mayLinkIn(const fs::path& folder, const struct stat& file) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) != 0 || !(st.st_mode & S_ISVTX) ||
           file.st_uid == ::geteuid() || st.st_uid == ::geteuid() || ::geteuid() == 0;
}

// The most names tried beside a backup's own (see RewriteOptions::backupElsewhere).
constexpr int mostBackupNames = 99;

// The name the backup takes: its own, or, when that is a file of another user that this
// process may neither replace nor remove (in a sticky folder), and `elsewhere` is asked
// for, the first of the name followed by ".1", ".2" ... that is free or may be replaced.
fs::path backupNameToTake(const fs::path& backup, bool elsewhere) {
    const fs::path folder = folderOf(backup);
    for (int n = 0; elsewhere && n <= mostBackupNames; ++n) {
        const fs::path name = n == 0 ? backup : fs::path(backup.string() + "." + std::to_string(n));
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || mayLinkIn(folder, st))
            return name;
    }
    return backup;
}

// Sets the regular file at `backup` (an older backup) aside under a name that no later
// rewrite removes, to be put back should the rewrite fail; none when there is none, or it
// stays (then it is replaced).
std::optional<fs::path> setAside(const fs::path& backup) {
    struct stat st {};
    if (::lstat(backup.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    fs::path aside = freshName(folderOf(backup), backup.filename(), ".old");
    if (::rename(backup.c_str(), aside.c_str()) != 0)
        return std::nullopt;
    return aside;
}

// A copy of the previous file (`real`, of status `old`, its bytes `previous`), with the
// same mode and times, in a new file beside the backup. Throws Failure.
fs::path copyForBackup(const fs::path& real, const struct stat& old, std::string_view previous,
                       const fs::path& backup) {
    return writeNewFile(folderOf(backup), backup.filename(), previous, &old, real, true);
}

// Makes the copy the backup; the older backup is set aside meanwhile (as `older`). 0, or
// the errno that stopped it (the older backup then back in its place).
int placeBackup(OwnFile& copy, const fs::path& backup, std::optional<fs::path>& older) {
    older = setAside(backup);
    if (::rename(copy.path.c_str(), backup.c_str()) != 0) {
        const int e = errno;
        // Should even that fail, it stays aside, removed by no one.
        if (older)
            (void)::rename(older->c_str(), backup.c_str());
        older.reset();
        return e;
    }
    copy.live = false;
    return 0;
}

// Whether a backup at `backup` would take the place of the file or of the link to it.
bool backupIsTheFile(const fs::path& target, const fs::path& real, const fs::path& backup) {
    return backup.lexically_normal() == real.lexically_normal() ||
           backup.lexically_normal() == target.lexically_normal();
}

// Makes the previous file (`real`, of status `old`) the backup.
Backup makeBackup(const fs::path& target, const fs::path& real, const struct stat& old,
                  const fs::path& backup) {
    Backup made;
    const bool throughLink = real != target;
    if (backupIsTheFile(target, real, backup)) {
        made.error = EINVAL;
        return made;
    }
    const fs::path folder = folderOf(backup);
    // A second link to the same file: the file stays in place throughout.
    const fs::path linkName = freshName(folder, backup.filename());
    if (!mayLinkIn(folder, old)) {
        made.error = EPERM;
    } else if (::link(real.c_str(), linkName.c_str()) == 0) {
        if (::rename(linkName.c_str(), backup.c_str()) == 0) {
            // A backup that was the same file already leaves the new name standing.
            ::unlink(linkName.c_str());
            made.outcome = BackupOutcome::Kept;
            return made;
        }
        made.error = errno;
        ::unlink(linkName.c_str());
    } else {
        made.error = errno;
    }
    if (!throughLink) {
        // The file itself becomes the backup; the older backup waits aside meanwhile, under
        // a name that no later rewrite removes.
        struct stat st {};
        const bool backupStands = ::lstat(backup.c_str(), &st) == 0;
        if (backupStands && !S_ISREG(st.st_mode)) {
            // Whatever stands under the backup's name that is no file of ours stays.
            made.error = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
            return made;
        }
        if (backupStands) {
            made.older = freshName(folder, backup.filename(), ".old");
            if (::rename(backup.c_str(), made.older->c_str()) != 0)
                made.older.reset();
        }
        if (::rename(real.c_str(), backup.c_str()) == 0) {
            made.outcome = BackupOutcome::Kept;
            made.movedAway = true;
            return made;
        }
        made.error = errno;
        if (made.older && ::rename(made.older->c_str(), backup.c_str()) == 0)
            made.older.reset();
        return made;
    }
    // A file shared through a link stays where it is: its backup is a copy.
    FileBytes previous = readRegularFile(real);
    if (previous.result != ReadResult::Read) {
        made.error = previous.error ? previous.error : EIO;
        return made;
    }
    try {
        OwnFile copy(copyForBackup(real, old, previous.bytes, backup));
        made.error = placeBackup(copy, backup, made.older);
    } catch (const Failure& f) {
        made.error = f.error;
    }
    if (made.error == 0)
        made.outcome = BackupOutcome::Kept;
    return made;
}

// Puts the previous version back under its own name after the new file could not take
// its place, and the older backup under the backup's; throws, naming where each version
// is that could not be put back.
void rollBack(const Backup& backup, const fs::path& real, const fs::path& backupPath, int error,
              StringView shown, StringView shownBackup) {
    if (backup.movedAway && ::rename(backupPath.c_str(), real.c_str()) != 0) {
        const int e = errno;
        throw fileError(error, String(shown) +
                                   u" was not replaced, and its previous version stays in " +
                                   String(shownBackup) + u" (" + fromUtf8(std::strerror(e)) + u")");
    }
    if (backup.older && ::rename(backup.older->c_str(), backupPath.c_str()) != 0) {
        const int e = errno;
        throw fileError(error, String(shown) + u" was not replaced, and the older backup " +
                                   String(shownBackup) + u" stays beside it as " +
                                   fromUtf8(backup.older->filename().string()) + u" (" +
                                   fromUtf8(std::strerror(e)) + u")");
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

// Rewrites the file where it is, keeping its inode, links, owner, mode and attributes: the
// backup is a copy (the older backup set aside until the file is written), then the bytes
// are written over the file's own. Called under the folder's lock; the file itself is
// locked too, for its names in other folders, and the signals that would end the process
// are held while its bytes change.
BackupOutcome rewriteInPlace(const fs::path& target, const fs::path& real, const struct stat& old,
                             std::string_view bytes, const RewriteOptions& options,
                             const fs::path& backupPath, StringView shown, StringView shownBackup) {
    const FileLock lock(real);
    if (!lock.held())
        throw fileError(lock.error(), String(shown) + u" (it could not be locked)");
    if (lock.device() != old.st_dev || lock.inode() != old.st_ino)
        throwFileError(EAGAIN, shown);
    FileBytes previous = readRegularFile(real);
    if (previous.result != ReadResult::Read)
        throwFileError(previous.error ? previous.error : EIO, shown);
    Backup made;
    std::optional<OwnFile> copy;
    int e = 0;
    if (options.backup) {
        try {
            if (backupIsTheFile(target, real, backupPath))
                e = EINVAL;
            else
                copy.emplace(copyForBackup(real, old, previous.bytes, backupPath));
        } catch (const Failure& f) {
            e = f.error;
        }
    }
    const std::vector<std::string> attributes = attributeNamesOf(real.c_str());
    {
        // From the older backup set aside to the file whole, or both as they were.
        const HeldSignals held;
        if (copy && (e = placeBackup(*copy, backupPath, made.older)) == 0) {
            // The backup is on disk before a byte of the file changes.
            syncFolder(folderOf(backupPath));
            made.outcome = BackupOutcome::Kept;
        }
        if (e != 0 && options.backupRequired)
            throwBackupError(e, shown, shownBackup);
        // Read and written; never waiting for a reader, should a FIFO have taken the file's
        // place meanwhile.
        const int fd =
            ::open(real.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat now {};
        e = fd < 0                   ? errno
            : ::fstat(fd, &now) != 0 ? errno
            : now.st_dev != old.st_dev || now.st_ino != old.st_ino
                ? EAGAIN
                : writeOver(fd, bytes, previous.bytes);
        if (fd >= 0)
            ::close(fd);
        if (e > 0)
            rollBack(made, real, backupPath, e, shown, shownBackup);
        if (e == 0 && made.older)
            ::unlink(made.older->c_str());
    }
    if (e < 0) {
        String said = String(shown) + u" was written part-way, and its previous version is in " +
                      String(shownBackup);
        if (made.older)
            said += u" (the older backup beside it as " +
                    fromUtf8(made.older->filename().string()) + u")";
        throw fileError(-e, said);
    }
    // Writing into a file makes the kernel take some attributes away (security.capability).
    if (const auto lost = lostNames(attributes, attributeNamesOf(real.c_str()));
        !lost.empty() && options.attributesNotKept)
        options.attributesNotKept(lost);
    return made.outcome;
}

} // namespace

BackupOutcome rewriteFile(const fs::path& target, std::string_view bytes,
                          const RewriteOptions& options) {
    const String shown = options.shownName.empty() ? fromUtf8(target.string()) : options.shownName;
    String shownBackup = !options.backup                   ? String()
                         : options.shownBackupName.empty() ? fromUtf8(options.backup->string())
                                                           : options.shownBackupName;
    const fs::path real = resolveLinks(target);
    const fs::path folder = folderOf(real);
    FolderLock lock(folder);
    if (!lock.held()) {
        if (lock.error() == ENOENT || lock.error() == ENOTDIR)
            throwFileError(lock.error(), shown);
        throw fileError(lock.error(), shown + u" (its folder could not be locked)");
    }

    struct stat old {};
    bool exists = false;
    if (::lstat(real.c_str(), &old) == 0) {
        if (S_ISLNK(old.st_mode))
            throwFileError(mayFollowLink(real) ? ELOOP : EACCES, shown);
        if (!S_ISREG(old.st_mode))
            throwFileError(EISDIR, shown);
        exists = true;
    } else if (errno != ENOENT) {
        throwFileError(errno, shown);
    }
    const fs::path backupPath =
        !options.backup ? fs::path()
                        : backupNameToTake(*options.backup, exists && options.backupElsewhere);
    if (options.backup && backupPath != *options.backup) {
        shownBackup += fromUtf8(backupPath.string().substr(options.backup->string().size()));
        options.backupElsewhere(backupPath);
    }
    const bool backupBeside = options.backup && sameFolder(folderOf(backupPath), folder);
    removeStaleFiles(folder, {real.filename().string(),
                              backupBeside ? backupPath.filename().string() : std::string()});
    if (exists && options.keepIdentity && !renamingKeepsIdentity(old))
        return rewriteInPlace(target, real, old, bytes, options, backupPath, shown, shownBackup);

    std::optional<OwnFile> fresh;
    std::vector<std::string> notKept;
    try {
        fresh.emplace(writeNewFile(folder, real.filename(), bytes, exists ? &old : nullptr, real,
                                   false, &notKept));
    } catch (const Failure& f) {
        throwFileError(f.error, shown);
    }

    Backup backup;
    if (!exists) {
        backup.outcome = BackupOutcome::NoPreviousFile;
    } else if (options.backup) {
        backup = makeBackup(target, real, old, backupPath);
        if (backup.outcome != BackupOutcome::Kept && options.backupRequired)
            throwBackupError(backup.error, shown, shownBackup);
    }

    if (::rename(fresh->path.c_str(), real.c_str()) != 0)
        rollBack(backup, real, backupPath, errno, shown, shownBackup);
    fresh->live = false;
    if (backup.older)
        ::unlink(backup.older->c_str());
    syncFolder(folder);
    if (options.backup && !backupBeside)
        syncFolder(folderOf(backupPath));
    if (!notKept.empty() && options.attributesNotKept)
        options.attributesNotKept(notKept);
    return backup.outcome;
}

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    rewriteFile(target, bytes);
}

} // namespace zova::files

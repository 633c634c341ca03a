#include "AtomicFile.h"

#include "../Automation/AutomationError.h"
#include "FileAccess.h"
#include "FolderLock.h"
#include "KeptAttributes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zova::files {

namespace {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// A hidden name in the folder, beside `name`, that is all but certain to be free.
fs::path freshName(const fs::path& folder, const fs::path& name) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 10; ++i)
        suffix += digits[random() % (sizeof digits - 1)];
    return folder / ("." + name.filename().string() + "." + suffix + ".tmp");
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

// Whether `entry` is a name that freshName gives beside `name`: "." name "." ten letters or
// digits ".tmp".
bool isFreshNameOf(std::string_view entry, std::string_view name) {
    constexpr size_t suffix = 1 + 10 + 4;
    if (entry.size() != 1 + name.size() + suffix || entry.front() != '.' ||
        entry.substr(1, name.size()) != name || !entry.ends_with(".tmp") ||
        entry[1 + name.size()] != '.')
        return false;
    for (char c : entry.substr(2 + name.size(), 10))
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

// Writes the bytes into a new file of the folder and flushes it. It gets the mode, owner,
// access list and extended attributes of `like` (the file at `likePath`; its times too
// with `keepTimes`), or, without `like`, 0666 less the umask. The bytes never stand in a
// file more open than the one they end in. Throws Failure.
fs::path writeNewFile(const fs::path& folder, const fs::path& name, std::string_view bytes,
                      const struct stat* like, const fs::path& likePath, bool keepTimes) {
    fs::path path;
    int fd = -1;
    // Two random names of 36^10 meet by chance almost never; a name taken 64 times in a row
    // is no chance but something that takes every name, and waiting it out would never end.
    constexpr int mostTakenNames = 64;
    for (int attempt = 0; fd < 0; ++attempt) {
        path = freshName(folder, name);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == mostTakenNames))
            throw Failure{errno};
    }
    // The kernel gave the new file 0666 less the umask: the mode of a file made new.
    struct stat made {};
    if (::fstat(fd, &made) != 0 || ::fchmod(fd, 0600) != 0)
        failClosing(fd, path, errno);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failClosing(fd, path, errno);
        done += static_cast<size_t>(n);
    }
    if (like) {
        if (const int e = keepAttributes(fd, made, likePath.c_str(), *like))
            failClosing(fd, path, e);
    } else if (::fchmod(fd, made.st_mode & 0777) != 0) {
        failClosing(fd, path, errno);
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

// Whether a second name for the file may be made in the folder and taken away again: in a
// folder with the sticky bit only the file's owner may remove a name of it.
bool mayLinkIn(const fs::path& folder, const struct stat& file) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) != 0 || !(st.st_mode & S_ISVTX) ||
           file.st_uid == ::geteuid() || st.st_uid == ::geteuid();
}

// Makes the previous file (`real`, of status `old`) the backup.
Backup makeBackup(const fs::path& target, const fs::path& real, const struct stat& old,
                  const fs::path& backup) {
    Backup made;
    const bool throughLink = real != target;
    // A backup that is the file itself, or the link to it, would take its place.
    if (backup.lexically_normal() == real.lexically_normal() ||
        backup.lexically_normal() == target.lexically_normal()) {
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
        // The file itself becomes the backup; the older backup waits aside meanwhile.
        struct stat st {};
        if (::lstat(backup.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            // Whatever stands under the backup's name that is no file of ours stays.
            made.error = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
            return made;
        }
        if (::lstat(backup.c_str(), &st) == 0) {
            made.older = freshName(folder, backup.filename());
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
        OwnFile copy(writeNewFile(folder, backup.filename(), previous.bytes, &old, real, true));
        if (::rename(copy.path.c_str(), backup.c_str()) != 0) {
            made.error = errno;
            return made;
        }
        copy.live = false;
        made.outcome = BackupOutcome::Kept;
    } catch (const Failure& f) {
        made.error = f.error;
    }
    return made;
}

// Puts the previous version back under its own name after the new file could not take
// its place; throws when it cannot, naming where the previous version is.
void rollBack(const Backup& backup, const fs::path& real, const fs::path& backupPath, int error,
              StringView shown, StringView shownBackup) {
    if (backup.movedAway && ::rename(backupPath.c_str(), real.c_str()) != 0) {
        const int e = errno;
        throw fileError(error, String(shown) +
                                   u" was not replaced, and its previous version stays in " +
                                   String(shownBackup) + u" (" + fromUtf8(std::strerror(e)) + u")");
    }
    if (backup.older)
        ::rename(backup.older->c_str(), backupPath.c_str());
    throwFileError(error, shown);
}

} // namespace

BackupOutcome rewriteFile(const fs::path& target, std::string_view bytes,
                          const RewriteOptions& options) {
    const String shown = options.shownName.empty() ? fromUtf8(target.string()) : options.shownName;
    const String shownBackup = !options.backup ? String()
                               : options.shownBackupName.empty()
                                   ? fromUtf8(options.backup->string())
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
        if (!S_ISREG(old.st_mode))
            throwFileError(S_ISLNK(old.st_mode) ? ELOOP : EISDIR, shown);
        exists = true;
    } else if (errno != ENOENT) {
        throwFileError(errno, shown);
    }
    removeStaleFiles(
        folder, {real.filename().string(), options.backup && folderOf(*options.backup) == folder
                                               ? options.backup->filename().string()
                                               : std::string()});

    std::optional<OwnFile> fresh;
    try {
        fresh.emplace(
            writeNewFile(folder, real.filename(), bytes, exists ? &old : nullptr, real, false));
    } catch (const Failure& f) {
        throwFileError(f.error, shown);
    }

    Backup backup;
    if (!exists) {
        backup.outcome = BackupOutcome::NoPreviousFile;
    } else if (options.backup) {
        backup = makeBackup(target, real, old, *options.backup);
        if (backup.outcome != BackupOutcome::Kept && options.backupRequired) {
            const AutomationError e =
                fileError(backup.error, u"the backup " + shownBackup + u" could not be made, so " +
                                            shown + u" was not replaced");
            throw BackupError(e.number(), e.description());
        }
    }

    if (::rename(fresh->path.c_str(), real.c_str()) != 0)
        rollBack(backup, real, options.backup.value_or(fs::path()), errno, shown, shownBackup);
    fresh->live = false;
    if (backup.older)
        ::unlink(backup.older->c_str());
    syncFolder(folder);
    if (options.backup && folderOf(*options.backup) != folder)
        syncFolder(folderOf(*options.backup));
    return backup.outcome;
}

void writeFileAtomically(const fs::path& target, std::string_view bytes) {
    rewriteFile(target, bytes);
}

} // namespace zova::files

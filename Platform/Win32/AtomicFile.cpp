#include "AtomicFile.h"

#include "../Automation/AutomationError.h"
#include "FileAccess.h"
#include "FolderLock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zova::win32 {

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

[[noreturn]] void failClosing(int fd, const fs::path& file, int error, StringView shown) {
    ::close(fd);
    ::unlink(file.c_str());
    throwFileError(error, shown);
}

// Writes the bytes into a new file of the folder and flushes it. It gets the mode and owner
// of `like` (and its times with `keepTimes`), or, without `like`, 0666 less the umask. The
// bytes never stand in a file more open than the one they end in.
fs::path writeNewFile(const fs::path& folder, const fs::path& name, std::string_view bytes,
                      const struct stat* like, bool keepTimes, StringView shown) {
    fs::path path;
    int fd = -1;
    // Two random names of 36^10 meet by chance almost never; a name taken 64 times in a row
    // is no chance but something that takes every name, and waiting it out would never end.
    constexpr int mostTakenNames = 64;
    for (int attempt = 0; fd < 0; ++attempt) {
        path = freshName(folder, name);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == mostTakenNames))
            throwFileError(errno, shown);
    }
    // The kernel gave the new file 0666 less the umask: the mode of a file made new.
    struct stat made {};
    if (::fstat(fd, &made) != 0 || ::fchmod(fd, 0600) != 0)
        failClosing(fd, path, errno, shown);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failClosing(fd, path, errno, shown);
        done += static_cast<size_t>(n);
    }
    mode_t mode = made.st_mode & 0777;
    if (like) {
        // Giving the file away is for a privileged process only; the mode is kept in any case.
        if (like->st_uid != made.st_uid || like->st_gid != made.st_gid)
            (void)::fchown(fd, like->st_uid, like->st_gid);
        mode = like->st_mode & 07777;
    }
    if (::fchmod(fd, mode) != 0)
        failClosing(fd, path, errno, shown);
    if (like && keepTimes) {
        const struct timespec times[2] = {like->st_atim, like->st_mtim};
        (void)::futimens(fd, times);
    }
    if (::fsync(fd) != 0)
        failClosing(fd, path, errno, shown);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(path.c_str());
        throwFileError(e, shown);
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

// Makes the previous file (`real`, of status `old`) the backup.
Backup makeBackup(const fs::path& target, const fs::path& real, const struct stat& old,
                  const fs::path& backup, StringView shownBackup) {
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
    if (::link(real.c_str(), linkName.c_str()) == 0) {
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
        OwnFile copy(
            writeNewFile(folder, backup.filename(), previous.bytes, &old, true, shownBackup));
        if (::rename(copy.path.c_str(), backup.c_str()) != 0) {
            made.error = errno;
            return made;
        }
        copy.live = false;
        made.outcome = BackupOutcome::Kept;
    } catch (const AutomationError&) {
        made.error = EIO;
    }
    return made;
}

} // namespace

BackupOutcome rewriteFile(const fs::path& target, std::string_view bytes,
                          const RewriteOptions& options) {
    const String shown = options.shownName.empty() ? fromUtf8(target.string()) : options.shownName;
    const fs::path real = resolveLinks(target);
    const fs::path folder = folderOf(real);
    FolderLock lock(folder);

    struct stat old {};
    bool exists = false;
    if (::lstat(real.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            throwFileError(S_ISLNK(old.st_mode) ? ELOOP : EISDIR, shown);
        exists = true;
    } else if (errno != ENOENT) {
        throwFileError(errno, shown);
    }

    OwnFile fresh(
        writeNewFile(folder, real.filename(), bytes, exists ? &old : nullptr, false, shown));

    Backup backup;
    if (!exists) {
        backup.outcome = BackupOutcome::NoPreviousFile;
    } else if (options.backup) {
        const String shownBackup = options.shownBackupName.empty()
                                       ? fromUtf8(options.backup->string())
                                       : options.shownBackupName;
        backup = makeBackup(target, real, old, *options.backup, shownBackup);
        if (backup.outcome != BackupOutcome::Kept && options.backupRequired) {
            const AutomationError e =
                fileError(backup.error, u"the backup " + shownBackup + u" could not be made, so " +
                                            shown + u" was not replaced");
            throw BackupError(e.number(), e.description());
        }
    }

    if (::rename(fresh.path.c_str(), real.c_str()) != 0) {
        const int e = errno;
        if (backup.movedAway)
            ::rename(options.backup->c_str(), real.c_str());
        if (backup.older)
            ::rename(backup.older->c_str(), options.backup->c_str());
        throwFileError(e, shown);
    }
    fresh.live = false;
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

} // namespace zova::win32

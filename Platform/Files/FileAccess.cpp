#include "FileAccess.h"

#include "../Automation/AutomationError.h"
#include "../Automation/PagesMadeReady.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zova::files {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

AutomationError fileError(int error, StringView what) {
    int32_t number = err::PathFileAccess;
    if (error == ENOENT || error == ENOTDIR)
        number = err::PathNotFound;
    else if (error == ENOSPC || error == EDQUOT)
        number = err::DiskFull;
    else if (error == EACCES || error == EPERM || error == EROFS)
        number = err::PermissionDenied;
    // A file system mounted read-only refuses every writer: the text says so.
    const String reason =
        error == EROFS ? String(u"Read-only file system") : standardErrorText(number);
    // The catch-all number says little: the system's own reason follows.
    const String detail =
        number == err::PathFileAccess ? u" (" + fromUtf8(std::strerror(error)) + u")" : String();
    return AutomationError(number, reason + u": " + String(what) + detail);
}

void throwFileError(int error, StringView shownName) {
    throw fileError(error, shownName);
}

namespace {

// Reads the regular file `name` of the folder open as `dir` (AT_FDCWD: a path); `noFollow`
// (AT_SYMLINK_NOFOLLOW) takes a symbolic link there as no regular file.
FileBytes readRegularFileAt(int dir, const fs::path& name, int noFollow) {
    FileBytes out;
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, noFollow) != 0) {
        const int e = errno;
        struct stat folder {};
        if (e == ENOENT && ::fstatat(dir, folderOf(name).c_str(), &folder, 0) == 0 &&
            S_ISDIR(folder.st_mode))
            out.result = ReadResult::Missing;
        else if (e == ENOENT || e == ENOTDIR)
            out.result = ReadResult::NoFolder;
        else
            out = {ReadResult::Unreadable, {}, e};
        return out;
    }
    if (!S_ISREG(st.st_mode))
        return {ReadResult::NotRegular, {}, 0};
    // Non-blocking, so that a FIFO put in the file's place since the test cannot hold the
    // open; what was opened is tested again.
    const int fd =
        ::openat(dir, name.c_str(),
                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (noFollow ? O_NOFOLLOW : 0));
    if (fd < 0)
        return {errno == ELOOP ? ReadResult::NotRegular : ReadResult::Unreadable,
                {},
                errno == ELOOP ? 0 : errno};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {ReadResult::NotRegular, {}, 0};
    }
    out.result = ReadResult::Read;
    out.bytes.reserve(static_cast<size_t>(st.st_size));
    PagesMadeReady ready(out.bytes.data(), static_cast<size_t>(st.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            out = {ReadResult::Unreadable, std::move(out.bytes), errno};
            break;
        }
        out.bytes.append(buffer, static_cast<size_t>(n));
    }
    // A file that shrank while it was read leaves no room it did not fill resident.
    ready.giveBackPast(out.bytes.data(), out.bytes.data() + out.bytes.size() + 1);
    ::close(fd);
    return out;
}

} // namespace

FileBytes readRegularFile(const fs::path& file) {
    return readRegularFileAt(AT_FDCWD, file, 0);
}

FileBytes readRegularFile(const ReachedName& file) {
    return readRegularFileAt(file.fd(), file.name, AT_SYMLINK_NOFOLLOW);
}

} // namespace zova::files

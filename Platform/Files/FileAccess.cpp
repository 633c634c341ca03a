#include "FileAccess.h"

#include "../Automation/AutomationError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zova::files {

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows in one path.
constexpr int mostLinks = 40;

} // namespace

fs::path folderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

bool mayFollowLink(const fs::path& link) {
    struct stat st {};
    struct stat folder {};
    if (::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) ||
        ::stat(folderOf(link).c_str(), &folder) != 0)
        return true;
    const bool open = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !open || st.st_uid == ::geteuid() || st.st_uid == folder.st_uid;
}

FollowedPath followLinks(const fs::path& path) {
    // The names still to walk, the next one last, and the folder reached so far.
    std::vector<fs::path> ahead;
    auto walkLater = [&ahead](const fs::path& names) {
        for (auto name = names.end(); name != names.begin();)
            if (!(--name)->empty() && *name != "/")
                ahead.push_back(*name);
    };
    walkLater(path);
    std::error_code ec;
    fs::path reached = path.is_absolute() ? fs::path("/") : fs::current_path(ec);
    for (int links = 0; !ahead.empty();) {
        const fs::path next = reached / ahead.back();
        ahead.pop_back();
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            // No link stands in the way, so ".." is the folder above.
            reached = next.lexically_normal();
            continue;
        }
        if (!mayFollowLink(next))
            return {{}, next};
        const fs::path target = fs::read_symlink(next, ec);
        if (ec || ++links > mostLinks)
            return {fs::absolute(path, ec), std::nullopt};
        walkLater(target);
        if (target.is_absolute())
            reached = "/";
    }
    return {reached, std::nullopt};
}

fs::path resolveLinks(const fs::path& path) {
    fs::path current = path;
    for (int hops = 0; hops < mostLinks; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec)) || !mayFollowLink(current))
            return current;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec)
            return current;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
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

FileBytes readRegularFile(const fs::path& file) {
    FileBytes out;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        const int e = errno;
        struct stat folder {};
        if (e == ENOENT && ::stat(folderOf(file).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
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
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {ReadResult::Unreadable, {}, errno};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {ReadResult::NotRegular, {}, 0};
    }
    out.result = ReadResult::Read;
    out.bytes.reserve(static_cast<size_t>(st.st_size));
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
    ::close(fd);
    return out;
}

} // namespace zova::files

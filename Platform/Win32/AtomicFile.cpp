#include "AtomicFile.h"

#include "../Automation/AutomationError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zova::win32 {

namespace {

[[noreturn]] void failWith(int e, const std::filesystem::path& target) {
    int32_t number = err::PathFileAccess;
    if (e == ENOENT || e == ENOTDIR)
        number = err::PathNotFound;
    else if (e == ENOSPC)
        number = err::DiskFull;
    else if (e == EACCES || e == EPERM || e == EROFS)
        number = err::PermissionDenied;
    throw AutomationError(number, standardErrorText(number) + u": " + fromUtf8(target.string()));
}

} // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        failWith(errno, target);
    auto cleanup = [&](int e) {
        ::close(fd);
        ::unlink(pattern.c_str());
        failWith(e, target);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            cleanup(errno);
        }
        done += static_cast<size_t>(n);
    }
    // Keep the permissions an existing target had.
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    else
        ::fchmod(fd, 0644);
    if (::fsync(fd) != 0)
        cleanup(errno);
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(pattern.c_str());
        failWith(e, target);
    }
    if (std::rename(pattern.c_str(), target.c_str()) != 0) {
        int e = errno;
        ::unlink(pattern.c_str());
        failWith(e, target);
    }
}

} // namespace zova::win32

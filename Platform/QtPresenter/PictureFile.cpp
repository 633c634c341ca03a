#include "PictureFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zova::forms {

namespace {

// A name of its own beside the file, made with O_EXCL so that nothing that stands there is
// opened; -1 with errno when none can be made.
int openNewFileBeside(const std::filesystem::path& file, std::filesystem::path& made) {
    static std::atomic<unsigned> count = 0;
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = ".";
        name += file.filename().string();
        name += "." + std::to_string(::getpid()) + "-" + std::to_string(count++);
        made = file.parent_path() / name;
        const int fd =
            ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool writePictureFile(const std::filesystem::path& file, std::string_view bytes, std::string& why) {
    std::filesystem::path made;
    const int fd = openNewFileBeside(file, made);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes);
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written)
        error = errno;
    if (!error && ::rename(made.c_str(), file.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(made.c_str());
        why = std::strerror(error);
        return false;
    }
    return true;
}

} // namespace zova::forms

#include "SmallFile.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace zova {

namespace {

constexpr off_t sizeLimit = 64 * 1024;

// Says once a process that a file is left out, and why.
void leaveOut(std::string_view what, const std::filesystem::path& file, const std::string& why) {
    static std::mutex lock;
    static std::set<std::filesystem::path> said;
    std::lock_guard held(lock);
    if (said.insert(file).second)
        std::cerr << "zova: " << what << " " << file.string() << " is left out: " << why << "\n";
}

// Closes a file descriptor with its scope.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Whether the status is a regular file's of at most sizeLimit bytes; says why not.
bool readable(std::string_view what, const std::filesystem::path& file, const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return false;
    if (!S_ISREG(st.st_mode)) {
        leaveOut(what, file, "it is not a regular file");
        return false;
    }
    if (st.st_size > sizeLimit) {
        leaveOut(what, file, "it is larger than 64 KiB");
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::string_view what) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !readable(what, file, st))
        return std::nullopt;
    const OpenFile open{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (open.fd < 0 || ::fstat(open.fd, &st) != 0 || !readable(what, file, st))
        return std::nullopt;
    std::string text(static_cast<size_t>(sizeLimit) + 1, '\0');
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(open.fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    if (filled > static_cast<size_t>(sizeLimit)) {
        leaveOut(what, file, "it is larger than 64 KiB");
        return std::nullopt;
    }
    text.resize(filled);
    return text;
}

} // namespace zova

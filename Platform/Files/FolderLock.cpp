#include "FolderLock.h"

#include "FolderWalk.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zova::files {

namespace {

// The folders this thread holds, with how many holders each has.
std::map<std::pair<dev_t, ino_t>, int>& heldFolders() {
    thread_local std::map<std::pair<dev_t, ino_t>, int> held;
    return held;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    hold(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FolderLock::FolderLock(const OpenFolder& folder) {
    hold(::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void FolderLock::hold(int fd) {
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errno;
        ::close(fd);
        return;
    }
    device_ = st.st_dev;
    inode_ = st.st_ino;
    auto& held = heldFolders();
    if (auto it = held.find({device_, inode_}); it != held.end()) {
        ::close(fd);
        ++it->second;
        held_ = true;
        return;
    }
    int r;
    do
        r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        error_ = errno;
        ::close(fd);
        return;
    }
    fd_ = fd;
    held[{device_, inode_}] = 1;
    held_ = true;
}

FolderLock::~FolderLock() {
    if (!held_)
        return;
    auto& held = heldFolders();
    auto it = held.find({device_, inode_});
    if (it != held.end() && --it->second == 0)
        held.erase(it);
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

} // namespace zova::files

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

// The folders and files this thread holds, with how many holders each has.
std::map<std::pair<dev_t, ino_t>, int>& heldFolders() {
    thread_local std::map<std::pair<dev_t, ino_t>, int> held;
    return held;
}

// Holds the folder or file open as `fd`, of status `st`: once more when this thread holds
// it already (`fd` is then closed and `kept` stays -1), or once no other holder has it
// (`fd` is then kept, as `kept`). 0, or the errno that stopped it (`fd` closed).
int hold(int fd, const struct stat& st, int& kept) {
    auto& held = heldFolders();
    if (auto it = held.find({st.st_dev, st.st_ino}); it != held.end()) {
        ::close(fd);
        ++it->second;
        return 0;
    }
    int r;
    do
        r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    kept = fd;
    held[{st.st_dev, st.st_ino}] = 1;
    return 0;
}

// Lets go of one hold that `hold` gave.
void letGo(dev_t device, ino_t inode, int kept) {
    auto& held = heldFolders();
    auto it = held.find({device, inode});
    if (it != held.end() && --it->second == 0)
        held.erase(it);
    if (kept >= 0)
        ::close(kept); // releases the lock
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    holdOpened(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FolderLock::FolderLock(const OpenFolder& folder) {
    holdOpened(::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void FolderLock::holdOpened(int fd) {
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
    error_ = hold(fd, st, fd_);
    held_ = error_ == 0;
}

FolderLock::~FolderLock() {
    if (held_)
        letGo(device_, inode_, fd_);
}

FileLock::FileLock(const ReachedName& file) {
    const int folder = file.fd();
    const char* name = file.name.c_str();
    // Opened for reading when it may be: a file system that locks only files open for
    // writing (as NFS does) says so, and the file is opened for writing then.
    bool forWriting = false;
    // Another file may take the name while this one is waited for: then that one is locked.
    for (int round = 0; round < 8; ++round) {
        // Opened to be locked, never to wait for a writer should a FIFO stand there.
        constexpr int how = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = forWriting ? -1 : ::openat(folder, name, O_RDONLY | how);
        if (forWriting || (fd < 0 && errno == EACCES))
            fd = ::openat(folder, name, O_WRONLY | how);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            error_ = errno;
            if (fd >= 0)
                ::close(fd);
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            return;
        }
        device_ = st.st_dev;
        inode_ = st.st_ino;
        if ((error_ = hold(fd, st, fd_)) == EBADF && !forWriting) {
            forWriting = true;
            continue;
        }
        if (error_ != 0)
            return;
        held_ = true;
        struct stat now {};
        if (::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == device_ &&
            now.st_ino == inode_)
            return;
        release();
    }
    error_ = EAGAIN;
}

void FileLock::release() {
    if (held_)
        letGo(device_, inode_, fd_);
    held_ = false;
    fd_ = -1;
}

FileLock::~FileLock() {
    release();
}

} // namespace zova::files

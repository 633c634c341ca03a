#include "FolderLock.h"

#include "FolderWalk.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <stop_token>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zova::files {

namespace {

// The folders and files this thread holds, with how many holders each has.
std::map<std::pair<dev_t, ino_t>, int>& heldFolders() {
    thread_local std::map<std::pair<dev_t, ino_t>, int> held;
    return held;
}

// Takes the lock of `fd`, waiting while another holder has it; the notice is given when
// the wait lasts. 0, or the errno that stopped it.
int lockWaiting(int fd, const LockWaitNotice& notice) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    if (errno != EWOULDBLOCK && errno != EINTR)
        return errno;
    std::jthread timer;
    if (notice.say)
        timer = std::jthread([&notice](const std::stop_token& stop) {
            std::mutex mutex;
            std::condition_variable_any wake;
            std::unique_lock lock(mutex);
            wake.wait_for(lock, stop, notice.after, [] { return false; });
            if (!stop.stop_requested())
                notice.say();
        });
    int r;
    do
        r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

// Holds the folder or file open as `fd`, of status `st`: once more when this thread holds
// it already (`fd` is then closed and `kept` stays -1), or once no other holder has it
// (`fd` is then kept, as `kept`). 0, or the errno that stopped it (`fd` closed).
int hold(int fd, const struct stat& st, int& kept, const LockWaitNotice& notice) {
    auto& held = heldFolders();
    if (auto it = held.find({st.st_dev, st.st_ino}); it != held.end()) {
        ::close(fd);
        ++it->second;
        return 0;
    }
    if (const int e = lockWaiting(fd, notice)) {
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

FolderLock::FolderLock(const OpenFolder& folder, const LockWaitNotice& notice) {
    holdOpened(::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC), notice);
}

void FolderLock::holdOpened(int fd, const LockWaitNotice& notice) {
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
    error_ = hold(fd, st, fd_, notice);
    held_ = error_ == 0;
}

FolderLock::~FolderLock() {
    if (held_)
        letGo(device_, inode_, fd_);
}

FileLock::FileLock(const ReachedName& file, const LockWaitNotice& notice) {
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
        if ((error_ = hold(fd, st, fd_, notice)) == EBADF && !forWriting) {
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

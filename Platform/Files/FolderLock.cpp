#include "FolderLock.h"

#include "FolderWalk.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <memory>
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

// Who is told of the waits that last, and after how long.
struct Listening {
    std::function<void(const LockWait&)> listener;
    std::chrono::milliseconds after{0};
};

std::mutex listeningGuard;
std::shared_ptr<const Listening> listening; // guarded by listeningGuard

std::shared_ptr<const Listening> currentListening() {
    const std::scoped_lock guard(listeningGuard);
    return listening;
}

// Takes the lock of `fd`, waiting while another holder has it; the listener is told of the
// wait when it lasts. 0, or the errno that stopped it.
int lockWaiting(int fd, const LockWait& wait) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    if (errno != EWOULDBLOCK && errno != EINTR)
        return errno;
    std::jthread timer;
    if (std::shared_ptr<const Listening> told = currentListening())
        timer = std::jthread([told, &wait](const std::stop_token& stop) {
            std::mutex mutex;
            std::condition_variable_any wake;
            std::unique_lock lock(mutex);
            wake.wait_for(lock, stop, told->after, [] { return false; });
            if (!stop.stop_requested())
                told->listener(wait);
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
int hold(int fd, const struct stat& st, int& kept, const LockWait& wait) {
    auto& held = heldFolders();
    if (auto it = held.find({st.st_dev, st.st_ino}); it != held.end()) {
        ::close(fd);
        ++it->second;
        return 0;
    }
    if (const int e = lockWaiting(fd, wait)) {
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

void listenToLockWaits(std::function<void(const LockWait&)> listener,
                       std::chrono::milliseconds after) {
    std::shared_ptr<const Listening> told;
    if (listener)
        told = std::make_shared<const Listening>(Listening{std::move(listener), after});
    const std::scoped_lock guard(listeningGuard);
    listening = std::move(told);
}

FolderLock::FolderLock(const std::filesystem::path& folder, std::string written) {
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    holdOpened(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
               {name, std::move(written)});
}

FolderLock::FolderLock(const ReachedName& file, std::string written) {
    holdOpened(::openat(file.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC),
               {file.folderPath, std::move(written)});
}

void FolderLock::holdOpened(int fd, const LockWait& wait) {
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
    error_ = hold(fd, st, fd_, wait);
    held_ = error_ == 0;
}

FolderLock::~FolderLock() {
    if (held_)
        letGo(device_, inode_, fd_);
}

FileLock::FileLock(const ReachedName& file, std::string written) {
    const LockWait wait{{}, std::move(written)};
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
        if ((error_ = hold(fd, st, fd_, wait)) == EBADF && !forWriting) {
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

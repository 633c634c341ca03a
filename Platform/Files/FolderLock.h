// Advisory locks that keep the read-modify-writes of two processes (or threads) on the
// files of one folder from interleaving. The lock is taken on the folder, whose identity
// survives the renames with which its files are rewritten; a file written over its own
// bytes, which may have names in other folders, is locked itself.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/types.h>

namespace zova::files {

class OpenFolder;
struct ReachedName;

// What the one who takes a lock is told when another holder keeps it waiting: `say` runs
// once, on a thread of its own, when the wait has lasted `after`; the lock's constructor
// returns only once it has run to its end. Unset, the wait goes unsaid.
struct LockWaitNotice {
    std::chrono::milliseconds after{0};
    std::function<void()> say;
};

class FolderLock {
public:
    // Waits until no other holder has the folder, then holds it. A thread that holds the
    // folder already holds it once more (locks nest). A folder that cannot be opened
    // (missing, unreadable) is not locked: held() says so and error() gives the reason;
    // a caller that writes in the folder reports it rather than going on unlocked.
    explicit FolderLock(const std::filesystem::path& folder);
    // The folder that a walk holds open (see FolderWalk), whatever its path now leads to;
    // a wait for another holder is told to `notice`.
    explicit FolderLock(const OpenFolder& folder, const LockWaitNotice& notice = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    int error() const { return error_; }

private:
    void holdOpened(int fd, const LockWaitNotice& notice = {});

    int fd_ = -1; // set only for the outermost holder of the thread
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool held_ = false;
    int error_ = 0;
};

// The lock of one regular file, taken on the file itself: every name of it shares the lock
// (hard links in other folders too), and a rewrite that writes over the file's own bytes
// keeps it. It waits and nests as FolderLock does; once held, the name still names the file
// locked. A name that is no regular file (a link is not followed), or a file that cannot be
// opened, is not locked: held() says so and error() gives the reason.
class FileLock {
public:
    // The file under a name that a walk reached (see FolderWalk), in the folder it holds;
    // a wait for another holder is told to `notice`.
    explicit FileLock(const ReachedName& file, const LockWaitNotice& notice = {});
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return held_; }
    int error() const { return error_; }
    // The file locked.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }

private:
    void release();

    int fd_ = -1; // set only for the outermost holder of the thread
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool held_ = false;
    int error_ = 0;
};

} // namespace zova::files

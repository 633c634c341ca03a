// Advisory locks that keep the read-modify-writes of two processes (or threads) on the
// files of one folder from interleaving. The lock is taken on the folder, whose identity
// survives the renames with which its files are rewritten; a file written over its own
// bytes, which may have names in other folders, is locked itself.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

namespace zova::files {

struct ReachedName;

// A wait for a lock that another holder has: the folder whose lock it is (empty when it is
// the file's own) and the file written once it is had, as its writer names it in messages
// (UTF-8). Nothing of the file has changed while the wait lasts.
struct LockWait {
    std::filesystem::path folder;
    std::string written;
};

// Tells `listener` of every wait for another holder's lock that lasts `after`, from now on in
// the whole process: once per wait, on a thread of its own, while the waiter still waits; the
// lock is had only once the listener has returned. The platform says nothing of its own: a
// program that can (a host at a terminal) listens. An empty listener ends the listening.
void listenToLockWaits(std::function<void(const LockWait&)> listener,
                       std::chrono::milliseconds after);

class FolderLock {
public:
    // Waits until no other holder has the folder, then holds it, in order to write the file
    // named `written` there (a wait is told as listenToLockWaits says). A thread that holds
    // the folder already holds it once more (locks nest). A folder that cannot be opened
    // (missing, unreadable) is not locked: held() says so and error() gives the reason; a
    // caller that writes in the folder reports it rather than going on unlocked.
    FolderLock(const std::filesystem::path& folder, std::string written);
    // The folder of a file that a walk reached, held open (see FolderWalk), whatever its
    // path now leads to.
    FolderLock(const ReachedName& file, std::string written);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    int error() const { return error_; }

private:
    void holdOpened(int fd, const LockWait& wait);

    int fd_ = -1; // set only for the outermost holder of the thread
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool held_ = false;
    int error_ = 0;
};

// The lock of one regular file, taken on the file itself: every name of it shares the lock
// (hard links in other folders too), and a rewrite that writes over the file's own bytes
// keeps it. It waits, is told of and nests as FolderLock does; once held, the name still
// names the file locked. A name that is no regular file (a link is not followed), or a file that
// cannot be opened, is not locked: held() says so and error() gives the reason.
class FileLock {
public:
    // The file under a name that a walk reached (see FolderWalk), in the folder it holds, to
    // be written as `written`.
    FileLock(const ReachedName& file, std::string written);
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

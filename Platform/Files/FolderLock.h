// Advisory locks that keep the read-modify-writes of two processes (or threads) on the
// files of one folder from interleaving. The lock is taken on the folder, whose identity
// survives the renames with which its files are rewritten.
#pragma once

#include <filesystem>
#include <sys/types.h>

namespace zova::files {

class OpenFolder;

class FolderLock {
public:
    // Waits until no other holder has the folder, then holds it. A thread that holds the
    // folder already holds it once more (locks nest). A folder that cannot be opened
    // (missing, unreadable) is not locked: held() says so and error() gives the reason;
    // a caller that writes in the folder reports it rather than going on unlocked.
    explicit FolderLock(const std::filesystem::path& folder);
    // The folder that a walk holds open (see FolderWalk), whatever its path now leads to.
    explicit FolderLock(const OpenFolder& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    int error() const { return error_; }

private:
    void hold(int fd);

    int fd_ = -1; // set only for the outermost holder of the thread
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool held_ = false;
    int error_ = 0;
};

} // namespace zova::files

// A folder or file locked as another process locks it (a shared lock on a descriptor of its
// own, as anyone who may read it can take), for the length of a test that writes there.
// The test listens to the waits for locks meanwhile: each wait told is kept, `whileWaiting`
// runs (to look at the files as they are during the wait), and the lock is let go, so that
// the write goes on.
#pragma once

#include "Platform/Files/FolderLock.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace zova::testing {

class HeldElsewhere {
public:
    explicit HeldElsewhere(const std::filesystem::path& path,
                           std::function<void()> whileWaiting = {})
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), whileWaiting_(std::move(whileWaiting)) {
        if (fd_ < 0 || ::flock(fd_, LOCK_SH) != 0)
            throw std::runtime_error("cannot lock " + path.string());
        files::listenToLockWaits(
            [this](const files::LockWait& wait) {
                if (whileWaiting_)
                    whileWaiting_();
                const std::scoped_lock guard(mutex_);
                told_.push_back(wait);
                letGo();
            },
            std::chrono::milliseconds(50));
    }
    ~HeldElsewhere() {
        files::listenToLockWaits({}, {});
        const std::scoped_lock guard(mutex_);
        letGo();
    }
    HeldElsewhere(const HeldElsewhere&) = delete;
    HeldElsewhere& operator=(const HeldElsewhere&) = delete;

    // The waits told so far.
    std::vector<files::LockWait> told() const {
        const std::scoped_lock guard(mutex_);
        return told_;
    }

private:
    void letGo() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    int fd_;
    std::function<void()> whileWaiting_;
    mutable std::mutex mutex_;
    std::vector<files::LockWait> told_;
};

} // namespace zova::testing

// A second user sharing folders with the test: a process of its own that runs as that user
// and does one thing when the test (or a process the test forked) tells it to, such as
// swapping a folder for a link while a process of the first user waits between its check
// and its write.
#pragma once

#include <functional>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zova::testing {

// A user that is neither root nor the user that asUnprivileged runs as.
inline constexpr uid_t kOtherUser = 4242;

class OtherUser {
public:
    // Starts the process, which waits for act(); needs the superuser.
    explicit OtherUser(std::function<void()> deed, uid_t user = kOtherUser) {
        if (::pipe(ask_) != 0 || ::pipe(done_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            char c = 0;
            const bool dropped =
                ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
            if (dropped && ::read(ask_[0], &c, 1) == 1) {
                deed();
                c = 1;
                (void)!::write(done_[1], &c, 1);
            }
            ::_exit(0);
        }
    }
    ~OtherUser() {
        for (int fd : {ask_[0], ask_[1], done_[0], done_[1]})
            if (fd >= 0)
                ::close(fd);
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    // Has the other user do its deed, and waits until it is done; true when it was.
    bool act() const {
        char c = 0;
        return child_ > 0 && ::write(ask_[1], &c, 1) == 1 && ::read(done_[0], &c, 1) == 1 && c == 1;
    }

private:
    int ask_[2] = {-1, -1};
    int done_[2] = {-1, -1};
    pid_t child_ = -1;
};

} // namespace zova::testing

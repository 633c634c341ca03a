// Runs a piece of a test as a user whom file modes bind: the superuser reads and writes
// every file, so a test of refused access runs it in a forked child that drops to the
// unprivileged user 65534 first (an ordinary user runs it in place).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zova::testing {

inline constexpr uid_t kUnprivileged = 65534;

// Gives the folder and everything in it to the user that asUnprivileged runs as.
inline void handToUnprivileged(const std::filesystem::path& folder) {
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::chown(folder.c_str(), kUnprivileged, kUnprivileged), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        ASSERT_EQ(::lchown(entry.path().c_str(), kUnprivileged, kUnprivileged), 0);
}

// Runs `body` as that user; true when it returned true. Checks inside use the result only.
inline bool asUnprivileged(const std::function<bool()>& body) {
    if (::geteuid() != 0)
        return body();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivileged) == 0 &&
                        ::setuid(kUnprivileged) == 0 && body();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace zova::testing

// A file written in place while a signal comes, on a file system that cannot take room
// ahead, and the new files of a rewrite as another user watching the folder finds them. The
// test program stands in for the C library's open, openat, pwrite, fallocate and
// posix_fallocate, which the platform library calls, to act at the chosen moment.
#include "Platform/Files/AtomicFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Files/tests/HostOptions.h"
#include "Platform/Files/tests/SignalsThatEnd.h"
#include "Platform/Files/tests/StandIns.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using zova::testing::next;

// Told the path of each file opened with O_CREAT, once it is open.
std::function<void(int dirFd, const char* path)> made;
// The file (by inode) into whose first write `signalled` comes, halfway; 0: none.
ino_t signalledFile = 0;
int signalled = 0;
// True: the file system takes no room ahead. fallocate says so (EOPNOTSUPP), and
// posix_fallocate does what the C library then does: it reads a byte of each block and
// writes it back, which a file open only for writing refuses.
bool noRoomAhead = false;

mode_t modeArgument(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    const int fd = real(path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT) && made)
        made(AT_FDCWD, path);
    return fd;
}

extern "C" int openat(int dirFd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    const int fd = real(dirFd, path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT) && made)
        made(dirFd, path);
    return fd;
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t at) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    struct stat st {};
    if (signalledFile != 0 && count > 1 && ::fstat(fd, &st) == 0 && st.st_ino == signalledFile) {
        signalledFile = 0;
        const ssize_t half = real(fd, bytes, count / 2, at);
        ::kill(::getpid(), signalled);
        return half;
    }
    return real(fd, bytes, count, at);
}

extern "C" int fallocate(int fd, int mode, off_t at, off_t length) {
    if (noRoomAhead) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static const auto real = next<int (*)(int, int, off_t, off_t)>("fallocate");
    return real(fd, mode, at, length);
}

extern "C" int posix_fallocate(int fd, off_t at, off_t length) {
    if (noRoomAhead) {
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return errno;
        for (off_t block = at; block < at + length; block += st.st_blksize) {
            char byte = 0;
            const ssize_t got = ::pread(fd, &byte, 1, block);
            if (got < 0)
                return errno;
            if (got == 0 && ::pwrite(fd, &byte, 1, block) != 1)
                return errno;
        }
        return 0;
    }
    static const auto real = next<int (*)(int, off_t, off_t)>("posix_fallocate");
    return real(fd, at, length);
}

namespace zova::files {
namespace {

namespace fs = std::filesystem;
using zova::testing::asTheHost;
const auto bytes = zova::testing::bytesOf;

void put(const fs::path& file, const std::string& text, mode_t mode = 0644) {
    std::ofstream(file, std::ios::binary) << text;
    ::chmod(file.c_str(), mode);
}

class InPlace : public ::testing::Test {
protected:
    void SetUp() override {
        ::chmod(folder.c_str(), 0755);
        put(folder / "page.htm", "the old text of the page\n");
        fs::create_hard_link(folder / "page.htm", folder / "other.htm");
    }
    zova::testing::ScratchFolder scratch{"inplace"};
    const fs::path folder = scratch.path();
};

TEST_F(InPlace, ASignalDuringTheWriteTakesEffectOnceTheFileIsWhole) {
    struct stat st {};
    ASSERT_EQ(::stat((folder / "page.htm").c_str(), &st), 0);
    const std::string old = bytes(folder / "page.htm");
    const std::string longer = std::string(20000, 'l') + "\n", shorter = "short\n";
    for (const int signal : zova::testing::signalsThatEnd()) {
        for (const std::string* text : {&longer, &shorter}) {
            SCOPED_TRACE(::strsignal(signal) +
                         std::string(text == &longer ? ", longer" : ", shorter"));
            put(folder / "page.htm", old);
            const pid_t child = ::fork();
            if (child == 0) {
                const rlimit noCore{0, 0};
                ::setrlimit(RLIMIT_CORE, &noCore);
                ::signal(signal, SIG_DFL);
                signalledFile = st.st_ino;
                signalled = signal;
                try {
                    rewriteFile(folder / "page.htm", *text, asTheHost(folder / "page.bak"));
                } catch (const AutomationError&) {
                    ::_exit(2);
                }
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            // The signal ended the process, once the file held the new text whole.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_EQ(bytes(folder / "other.htm"), *text);
            EXPECT_EQ(bytes(folder / "page.bak"), old);
        }
    }
}

TEST_F(InPlace, AFileSystemThatCannotTakeRoomAheadIsWrittenAllTheSame) {
    const std::string text = std::string(100000, 'n') + "\n";
    noRoomAhead = true;
    std::string said;
    try {
        rewriteFile(folder / "page.htm", text, asTheHost(folder / "page.bak"));
    } catch (const AutomationError& e) {
        said = toUtf8(e.description());
    }
    noRoomAhead = false;
    EXPECT_EQ(said, "");
    EXPECT_EQ(bytes(folder / "other.htm"), text);
    EXPECT_EQ(bytes(folder / "page.bak"), "the old text of the page\n");
}

// A file of several parts of a write (8 MiB each), the last one short: its backup, and the
// file written in place or replaced by a new one, hold every byte.
TEST_F(InPlace, ALargeFileIsWrittenWholeInPlaceOrAsANewFile) {
    std::string old(17 << 20, 'o'), text((17 << 20) + 3, 'n');
    for (size_t at = 0; at < text.size(); at += 4093) {
        old[at % old.size()] = static_cast<char>('a' + at % 26);
        text[at] = static_cast<char>('A' + at % 26);
    }
    put(folder / "alone.htm", old);
    put(folder / "page.htm", old);
    for (const char* name : {"page.htm", "alone.htm"}) {
        SCOPED_TRACE(name);
        rewriteFile(folder / name, text, asTheHost(folder / (std::string(name) + ".bak")));
        EXPECT_EQ(bytes(folder / name), text);
        EXPECT_EQ(bytes(folder / (std::string(name) + ".bak")), old);
    }
    EXPECT_EQ(bytes(folder / "other.htm"), text);
}

// The names in the folder that the user 65534 can open for reading.
std::vector<std::string> openedByAnother(const fs::path& folder) {
    int report[2];
    if (::pipe(report) != 0)
        return {"(no pipe)"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        made = nullptr;
        if (::setgid(zova::testing::kUnprivileged) != 0 ||
            ::setuid(zova::testing::kUnprivileged) != 0)
            ::_exit(1);
        DIR* dir = ::opendir(folder.c_str());
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            const std::string name = entry->d_name;
            const int fd = ::open((folder / name).c_str(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0 && name != "." && name != "..")
                (void)!::write(report[1], (name + "\n").data(), name.size() + 1);
            if (fd >= 0)
                ::close(fd);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    std::string names;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        names.append(buffer, static_cast<size_t>(n));
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    std::vector<std::string> out;
    for (size_t at = 0, end; (end = names.find('\n', at)) != std::string::npos; at = end + 1)
        out.push_back(names.substr(at, end - at));
    return out;
}

TEST_F(InPlace, AnotherUserWatchingTheFolderOpensNoNewFileOfAPrivateOne) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs another user to watch";
    // A private page, replaced by a new file, then (with another name) written in place
    // after a copy of it became the backup; the umask would let others read a new file.
    put(folder / "private.htm", "private\n", 0600);
    ::chmod((folder / "page.htm").c_str(), 0600);
    const mode_t saved = ::umask(022);
    std::vector<std::string> opened;
    made = [&](int, const char*) {
        for (std::string& name : openedByAnother(folder))
            opened.push_back(std::move(name));
    };
    rewriteFile(folder / "private.htm", "new private\n", asTheHost(folder / "private.bak"));
    rewriteFile(folder / "page.htm", "new page\n", asTheHost(folder / "page.bak"));
    made = nullptr;
    ::umask(saved);
    EXPECT_EQ(opened, std::vector<std::string>{});
    EXPECT_EQ(bytes(folder / "private.htm"), "new private\n");
    EXPECT_EQ(bytes(folder / "other.htm"), "new page\n");
    EXPECT_EQ(bytes(folder / "page.bak"), "the old text of the page\n");
}

} // namespace
} // namespace zova::files

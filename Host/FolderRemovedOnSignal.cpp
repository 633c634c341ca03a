#include "FolderRemovedOnSignal.h"

#include "Platform/Files/EndingSignals.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace zova::host {

namespace {

// What the handler needs, made before it is installed.
std::array<char, PATH_MAX> folderPath{};
std::array<int, files::mostEndingSignals> caught{};
std::array<struct sigaction, files::mostEndingSignals> found{};
size_t caughtCount = 0;

// The deepest folder removed inside the folder.
constexpr int deepest = 16;

// Removes `name` in the folder `parent` (a file, or a folder with everything in it) with calls
// a signal handler may make: the entries are read with getdents64 and unlinked one by one.
void removeNow(int parent, const char* name, int depth) {
    if (::unlinkat(parent, name, 0) == 0 || errno != EISDIR)
        return;
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // Each entry: inode (8 bytes), offset (8), record length (2), type (1), name.
        alignas(8) std::array<char, 1024> entries{};
        // Read again from the start while a pass removed something, as entries may move.
        for (bool removed = true; removed && depth < deepest;) {
            removed = false;
            ::lseek(fd, 0, SEEK_SET);
            long got = 0;
            while ((got = ::syscall(SYS_getdents64, fd, entries.data(), entries.size())) > 0) {
                for (long at = 0; at < got;) {
                    unsigned short length = 0;
                    std::memcpy(&length, entries.data() + at + 16, sizeof length);
                    const char* entry = entries.data() + at + 19;
                    at += length;
                    if (std::strcmp(entry, ".") == 0 || std::strcmp(entry, "..") == 0)
                        continue;
                    removeNow(fd, entry, depth + 1);
                    removed = true;
                }
            }
        }
        ::close(fd);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void onEndingSignal(int signal) {
    const int savedErrno = errno;
    removeNow(AT_FDCWD, folderPath.data(), 0);
    size_t i = 0;
    while (i + 1 < caughtCount && caught[i] != signal)
        ++i;
    files::raiseAsBefore(signal, found[i]);
    errno = savedErrno;
}

} // namespace

void removeFolderWhenASignalEnds(const std::filesystem::path& folder) {
    const std::string& path = folder.native();
    if (path.empty() || path.size() >= folderPath.size())
        return;
    // No handler reads the path while it changes.
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    std::memcpy(folderPath.data(), path.c_str(), path.size() + 1);
    if (caughtCount == 0) {
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        sigfillset(&action.sa_mask);
        for (const int signal : files::endingSignals()) {
            struct sigaction was {};
            if (::sigaction(signal, nullptr, &was) != 0 || (was.sa_flags & SA_SIGINFO) ||
                was.sa_handler != SIG_DFL)
                continue;
            found[caughtCount] = was;
            caught[caughtCount++] = signal;
            ::sigaction(signal, &action, nullptr);
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

} // namespace zova::host

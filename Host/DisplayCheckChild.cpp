#include "DisplayCheckChild.h"

#include "Platform/Automation/Descriptor.h"
#include "Platform/Automation/LibraryTrust.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

extern char** environ;

namespace zova::host {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t mostOutput = 64 * 1024;

ChildAnswer failed(std::string why) {
    return {ChildAnswer::Kind::Failed, {}, std::move(why)};
}

int millisecondsTo(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Reads the child's output until it closes it or `deadline` passes (moved to `limit` after its
// first byte); false when it passed.
bool readUntilClosed(int fd, std::string& output, Clock::time_point& deadline,
                     std::chrono::milliseconds limit) {
    std::array<char, 4096> buffer{};
    bool started = false;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, millisecondsTo(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        if (!started)
            deadline = Clock::now() + limit;
        started = true;
        output.append(buffer.data(), std::min(static_cast<size_t>(got),
                                              mostOutput - std::min(mostOutput, output.size())));
    }
}

// The child's status once it ended, waited for until `deadline`; nullopt when it has not.
// Where children are not waited for (SIGCHLD ignored), the one that ended is taken as having
// ended well: its output says the rest.
std::optional<int> endedBy(pid_t child, Clock::time_point deadline) {
    while (true) {
        int status = 0;
        const pid_t got = ::waitpid(child, &status, WNOHANG);
        if (got == child)
            return status;
        if (got < 0 && errno != EINTR)
            return 0;
        if (Clock::now() >= deadline)
            return std::nullopt;
        ::usleep(1000);
    }
}

} // namespace

ChildAnswer runChild(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, std::chrono::milliseconds limit,
                     std::chrono::milliseconds startLimit, const std::function<void()>& meanwhile) {
    auto deadline = Clock::now() + startLimit;
    CheckedLibrary checked = checkLibrary(program.string());
    if (checked.verdict() == CheckedLibrary::Verdict::Refused)
        return failed(program.string() + " " + checked.why());
    if (checked.verdict() == CheckedLibrary::Verdict::Missing) {
        // The system's reason, which follows the loader's words.
        const std::string& why = checked.why();
        return failed(program.string() + " cannot be run: " + why.substr(why.rfind(": ") + 2));
    }
    std::vector<char*> argv;
    std::string name = program.filename().string();
    argv.push_back(name.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0)
        return failed(program.string() + " cannot be run: " + std::strerror(errno));
    Descriptor reading(pipe[0]), writing(pipe[1]);
    const pid_t host = ::getpid();
    // No handler of the host's runs in the child before it is the program: signals wait
    // across the fork, and the child gives each handled one its default action first.
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t child = ::fork();
    if (child != 0)
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (child < 0)
        return failed(program.string() + " cannot be run: " + std::strerror(errno));
    if (child == 0) {
        // Only what may be called between fork and exec in a process that has threads. The
        // program ends with the host, whatever ends the host: killed when the host's thread
        // that started it ends, and not started where the host ended before that was asked.
        // Its descriptor is moved above the standard ones first, where a host started
        // without them got one of their numbers for it.
        for (int signal = 1; signal < NSIG; ++signal) {
            struct sigaction found {};
            if (::sigaction(signal, nullptr, &found) == 0 &&
                ((found.sa_flags & SA_SIGINFO) || found.sa_handler != SIG_IGN)) {
                found.sa_flags = 0;
                found.sa_handler = SIG_DFL;
                ::sigaction(signal, &found, nullptr);
            }
        }
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != host)
            ::_exit(127);
        const int file = ::fcntl(checked.fd(), F_DUPFD_CLOEXEC, 3);
        const bool out =
            writing.get() == 1 ? ::fcntl(1, F_SETFD, 0) == 0 : ::dup2(writing.get(), 1) == 1;
        if (file >= 0 && out)
            ::fexecve(file, argv.data(), environ);
        ::_exit(127);
    }
    writing = Descriptor();
    if (meanwhile)
        meanwhile();
    std::string output;
    const bool closed = readUntilClosed(reading.get(), output, deadline, limit);
    std::optional<int> status = closed ? endedBy(child, deadline) : std::nullopt;
    if (!status) {
        ::kill(child, SIGKILL);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        return {ChildAnswer::Kind::TimedOut, std::move(output), {}};
    }
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        return {ChildAnswer::Kind::Answered, std::move(output), {}};
    ChildAnswer ended =
        failed(WIFSIGNALED(*status) ? program.string() + " was ended by signal " +
                                          std::to_string(WTERMSIG(*status)) + " (" +
                                          ::strsignal(WTERMSIG(*status)) + ")"
               : WIFEXITED(*status) && WEXITSTATUS(*status) == 127
                   ? program.string() + " cannot be run"
                   : program.string() + " ended with status " +
                         std::to_string(WIFEXITED(*status) ? WEXITSTATUS(*status) : -1));
    ended.output = std::move(output);
    return ended;
}

} // namespace zova::host

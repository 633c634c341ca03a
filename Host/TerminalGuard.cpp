#include "TerminalGuard.h"

#include "Platform/Files/EndingSignals.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <string>
#include <unistd.h>

namespace zova::host {

namespace {

// What a signal handler needs: only one line is asked at a time.
int terminalFd = -1;
volatile std::sig_atomic_t quiet = 0;
termios echoBefore{};
termios echoQuiet{};
// The prompt shown again when the entry starts over after a stop.
std::string promptAgain;

// The signals that a fault of the program raises, which end it as well (another program
// may send them too): they wait for nothing, but the echo is given back first.
constexpr std::array faultSignals = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

// The signals that end the program while it waits for the line, and the stop that a person
// at the terminal asks for (Ctrl-Z), last; only SIGINT while the echo is on. Made by the
// first guard.
constexpr size_t mostGuarded = files::mostEndingSignals + faultSignals.size() + 1;
std::array<int, mostGuarded> guarded{};
size_t guardedCount = 0;
std::array<struct sigaction, mostGuarded> found{};
std::array<bool, mostGuarded> caught{};

void onSignal(int signal);

void catchSignal(size_t i) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    // The line goes on being read once a stopped program resumes.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(guarded[i], &action, nullptr);
}

bool ignored(const struct sigaction& a) {
    return !(a.sa_flags & SA_SIGINFO) && a.sa_handler == SIG_IGN;
}

// The terminal made sound, then the signal's effect as it was found; a program still
// running afterwards (resumed after a stop) is still waiting for the line. A stop drops
// what was typed of the secret, before it (so that the shell that takes the terminal
// never reads it) and after it, and shows the prompt again: the entry starts over.
void onSignal(int signal) {
    const int savedErrno = errno;
    size_t i = 0;
    while (i + 1 < guardedCount && guarded[i] != signal)
        ++i;
    const bool stop = quiet && signal == SIGTSTP;
    if (stop)
        ::tcflush(terminalFd, TCIFLUSH);
    if (quiet)
        ::tcsetattr(terminalFd, TCSANOW, &echoBefore);
    if (signal == SIGINT && ::write(terminalFd, "\n", 1) < 0) {
        // Nothing more a handler can do.
    }
    files::raiseAsBefore(signal, found[i]);
    if (quiet)
        ::tcsetattr(terminalFd, TCSANOW, &echoQuiet);
    if (stop) {
        ::tcflush(terminalFd, TCIFLUSH);
        if (::write(terminalFd, promptAgain.data(), promptAgain.size()) < 0) {
            // The prompt goes unseen; the entry starts over all the same.
        }
    }
    catchSignal(i);
    errno = savedErrno;
}

} // namespace

TerminalGuard::TerminalGuard(int terminal, bool echoOff, std::string_view prompt) {
    if (terminal < 0 || ::tcgetattr(terminal, &echoBefore) != 0)
        return;
    terminalFd = terminal;
    promptAgain = prompt;
    echoQuiet = echoBefore;
    echoQuiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoQuiet.c_lflag |= ECHONL;
    quiet = 0;
    if (guardedCount == 0) {
        const auto ending = files::endingSignals();
        auto end = std::ranges::copy(ending, guarded.begin()).out;
        end = std::ranges::copy(faultSignals, end).out;
        *end++ = SIGTSTP;
        guardedCount = static_cast<size_t>(end - guarded.begin());
    }
    for (size_t i = 0; i < guardedCount; ++i) {
        caught[i] = false;
        if (!echoOff && guarded[i] != SIGINT)
            continue;
        ::sigaction(guarded[i], nullptr, &found[i]);
        if (ignored(found[i]))
            continue;
        catchSignal(i);
        caught[i] = true;
    }
    active_ = true;
    if (echoOff) {
        quiet = 1;
        if (::tcsetattr(terminal, TCSANOW, &echoQuiet) != 0)
            quiet = 0;
    }
}

TerminalGuard::~TerminalGuard() {
    if (!active_)
        return;
    if (quiet)
        ::tcsetattr(terminalFd, TCSANOW, &echoBefore);
    quiet = 0;
    for (size_t i = 0; i < guardedCount; ++i)
        if (caught[i])
            ::sigaction(guarded[i], &found[i], nullptr);
}

} // namespace zova::host

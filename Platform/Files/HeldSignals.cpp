#include "HeldSignals.h"

#include <array>
#include <csignal>
#include <mutex>

namespace zova::files {

namespace {

// Every catchable signal whose default action ends or stops the process, but those that a
// fault of the process itself raises (SIGSEGV, SIGBUS and the like), which cannot wait.
constexpr std::array held = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,   SIGUSR2,
                             SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
                             SIGIO,   SIGPWR,  SIGTSTP, SIGTTIN, SIGTTOU};

std::mutex holding;
int holders = 0;
std::array<struct sigaction, held.size()> before{};
std::array<bool, held.size()> replaced{};
std::array<volatile std::sig_atomic_t, held.size()> came{};

void note(int signal) {
    for (size_t i = 0; i < held.size(); ++i)
        if (held[i] == signal)
            came[i] = 1;
}

bool ignored(const struct sigaction& a) {
    return !(a.sa_flags & SA_SIGINFO) && a.sa_handler == SIG_IGN;
}

} // namespace

HeldSignals::HeldSignals() {
    const std::lock_guard lock(holding);
    if (holders++ > 0)
        return;
    struct sigaction noting {};
    noting.sa_handler = note;
    sigfillset(&noting.sa_mask);
    // Whatever the step waits in goes on once a signal is noted.
    noting.sa_flags = SA_RESTART;
    for (size_t i = 0; i < held.size(); ++i) {
        came[i] = 0;
        replaced[i] = ::sigaction(held[i], nullptr, &before[i]) == 0 && !ignored(before[i]) &&
                      ::sigaction(held[i], &noting, nullptr) == 0;
    }
}

HeldSignals::~HeldSignals() {
    const std::lock_guard lock(holding);
    if (--holders > 0)
        return;
    for (size_t i = 0; i < held.size(); ++i)
        if (replaced[i])
            ::sigaction(held[i], &before[i], nullptr);
    for (size_t i = 0; i < held.size(); ++i)
        if (replaced[i] && came[i])
            ::raise(held[i]);
}

} // namespace zova::files

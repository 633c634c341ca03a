// The signals that a step which must not be cut short holds back, written out here rather
// than taken from the list under test, so that one left out of that list is still sent:
// every signal whose default action ends the process (with or without a core), but SIGKILL,
// which cannot be caught, and those that a fault of the process itself raises (SIGSEGV,
// SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS, SIGABRT), which cannot wait; then the real-time
// ones.
#pragma once

#include <csignal>
#include <vector>

namespace zova::testing {

inline std::vector<int> signalsThatEnd() {
    std::vector<int> signals = {SIGHUP,  SIGINT,    SIGQUIT, SIGUSR1,   SIGUSR2,
                                SIGPIPE, SIGALRM,   SIGTERM, SIGSTKFLT, SIGXCPU,
                                SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,     SIGPWR};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    return signals;
}

} // namespace zova::testing

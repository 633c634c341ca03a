// The signals that end or stop the process unless it handles them, and that may wait: every
// catchable one but those that a fault of the process itself raises (SIGSEGV, SIGBUS and the
// like), which cannot. A step that must not be cut short holds them back (see HeldSignals);
// a prompt that turned the terminal's echo off gives it back before one takes effect.
#pragma once

#include <array>
#include <csignal>
#include <cstddef>
#include <span>

namespace zova::files {

// Those with a name whose default action ends the process.
inline constexpr std::array namedEndingSignals = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1,
                                                  SIGUSR2, SIGALRM, SIGPIPE,   SIGXCPU, SIGXFSZ,
                                                  SIGIO,   SIGPWR,  SIGVTALRM, SIGPROF, SIGSTKFLT};

// The most real-time signals there are (the kernel numbers them 32 to 64).
inline constexpr size_t mostRealTimeSignals = 33;
inline constexpr size_t mostEndingSignals = namedEndingSignals.size() + mostRealTimeSignals;

// Every signal whose default action ends the process: the named ones, then the real-time
// signals left to programs (SIGRTMIN to SIGRTMAX, which the C library tells only at run
// time). The same at every call.
std::span<const int> endingSignals();

// From a signal's handler: gives `signal` back the action it had before the handler (`before`)
// and raises it again, unblocked, so that it takes that effect now. Safe in a handler.
void raiseAsBefore(int signal, const struct sigaction& before);

// Those whose default action stops it.
inline constexpr std::array stoppingSignals = {SIGTSTP, SIGTTIN, SIGTTOU};

} // namespace zova::files

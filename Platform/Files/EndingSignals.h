// The signals that end or stop the process unless it handles them, and that may wait: every
// catchable one but those that a fault of the process itself raises (SIGSEGV, SIGBUS and the
// like), which cannot. A step that must not be cut short holds them back (see HeldSignals);
// a prompt that turned the terminal's echo off gives it back before one takes effect.
#pragma once

#include <array>
#include <csignal>

namespace zova::files {

// Those whose default action ends the process.
inline constexpr std::array endingSignals = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,
                                             SIGUSR2,   SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ,
                                             SIGVTALRM, SIGPROF, SIGIO,   SIGPWR};

// Those whose default action stops it.
inline constexpr std::array stoppingSignals = {SIGTSTP, SIGTTIN, SIGTTOU};

} // namespace zova::files

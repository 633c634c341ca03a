// Holding back, for the length of a step that must not be cut short (a file written over
// its own bytes, a file and its backup renamed), the signals that would end or stop the
// process (see EndingSignals.h): one that comes meanwhile takes effect once the step is
// done, as if it had come then.
#pragma once

namespace zova::files {

class HeldSignals {
public:
    // From here on, a signal of endingSignals or stoppingSignals (SIGTERM, SIGINT, SIGHUP,
    // SIGQUIT, SIGTSTP and the like) is noted rather than acted on; one that the process
    // ignores stays ignored. Holds nest, across threads too.
    HeldSignals();
    // The signals' own handling is back, and each signal noted meanwhile is raised once.
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
};

} // namespace zova::files

/*
 * Builds, once, the list of signals whose default action ends the process, and lets a handler give
 * a signal back its earlier action and raise it again.
 */
#include "EndingSignals.h"

#include <algorithm>
#include <utility>

namespace zova::files {

std::span<const int> endingSignals() {
    // Filled on the first call only, because SIGRTMIN and SIGRTMAX are known only at run time; the
    // count stops at the array's size.
    static const auto ending = [] {
        std::pair<std::array<int, mostEndingSignals>, size_t> list{};
        auto& [signals, count] = list;
        std::ranges::copy(namedEndingSignals, signals.begin());
        count = namedEndingSignals.size();
        for (int signal = SIGRTMIN; signal <= SIGRTMAX && count < signals.size(); ++signal)
            signals[count++] = signal;
        return list;
    }();
    return {ending.first.data(), ending.second};
}

void raiseAsBefore(int signal, const struct sigaction& before) {
    ::sigaction(signal, &before, nullptr);
    // Unblocks just this signal, which may be blocked while its handler runs, so that the raise
    // takes effect at once.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
}

} // namespace zova::files

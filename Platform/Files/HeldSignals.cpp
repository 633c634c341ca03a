#include "HeldSignals.h"

#include "EndingSignals.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <mutex>

namespace zova::files {

namespace {

// Every signal that would end or stop the process and may wait, made by the first hold.
constexpr size_t mostHeld = mostEndingSignals + stoppingSignals.size();
std::array<int, mostHeld> held{};
size_t heldCount = 0;

std::mutex holding;
int holders = 0;
std::array<struct sigaction, mostHeld> before{};
std::array<bool, mostHeld> replaced{};
std::array<volatile std::sig_atomic_t, mostHeld> came{};

void note(int signal) {
    for (size_t i = 0; i < heldCount; ++i)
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
    if (heldCount == 0) {
        const auto ending = endingSignals();
        std::ranges::copy(stoppingSignals, std::ranges::copy(ending, held.begin()).out);
        heldCount = ending.size() + stoppingSignals.size();
    }
    struct sigaction noting {};
    noting.sa_handler = note;
    sigfillset(&noting.sa_mask);
    // Whatever the step waits in goes on once a signal is noted.
    noting.sa_flags = SA_RESTART;
    for (size_t i = 0; i < heldCount; ++i) {
        came[i] = 0;
        replaced[i] = ::sigaction(held[i], nullptr, &before[i]) == 0 && !ignored(before[i]) &&
                      ::sigaction(held[i], &noting, nullptr) == 0;
    }
}

HeldSignals::~HeldSignals() {
    const std::lock_guard lock(holding);
    if (--holders > 0)
        return;
    for (size_t i = 0; i < heldCount; ++i)
        if (replaced[i])
            ::sigaction(held[i], &before[i], nullptr);
    for (size_t i = 0; i < heldCount; ++i)
        if (replaced[i] && came[i])
            ::raise(held[i]);
}

} // namespace zova::files

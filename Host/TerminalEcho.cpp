#include "TerminalEcho.h"

#include <array>
#include <csignal>
#include <unistd.h>

namespace zova::host {

namespace {

// What a signal handler needs: only one secret is asked at a time.
int echoTerminal = -1;
termios echoBefore{};
termios echoQuiet{};

constexpr std::array<int, 3> stopping = {SIGINT, SIGTERM, SIGTSTP};
std::array<struct sigaction, 3> previous{};

void giveEchoBack(int signal);

void catchSignals() {
    struct sigaction action {};
    action.sa_handler = giveEchoBack;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < stopping.size(); ++i)
        ::sigaction(stopping[i], &action, &previous[i]);
}

// The echo back, then the signal's own effect; a suspended program that resumes is still
// typing the secret.
void giveEchoBack(int signal) {
    ::tcsetattr(echoTerminal, TCSANOW, &echoBefore);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    // Resumed after SIGTSTP.
    ::tcsetattr(echoTerminal, TCSANOW, &echoQuiet);
    catchSignals();
}

} // namespace

EchoOff::EchoOff(int terminal) {
    if (terminal < 0 || ::tcgetattr(terminal, &echoBefore) != 0)
        return;
    echoQuiet = echoBefore;
    echoQuiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoQuiet.c_lflag |= ECHONL;
    echoTerminal = terminal;
    catchSignals();
    quiet_ = ::tcsetattr(terminal, TCSANOW, &echoQuiet) == 0;
    if (!quiet_)
        for (size_t i = 0; i < stopping.size(); ++i)
            ::sigaction(stopping[i], &previous[i], nullptr);
}

EchoOff::~EchoOff() {
    if (!quiet_)
        return;
    ::tcsetattr(echoTerminal, TCSANOW, &echoBefore);
    for (size_t i = 0; i < stopping.size(); ++i)
        ::sigaction(stopping[i], &previous[i], nullptr);
}

} // namespace zova::host

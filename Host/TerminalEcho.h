// The terminal's echo turned off while a secret is typed, and given back however the
// typing ends: normally, or by Ctrl-C, SIGTERM or a suspension (Ctrl-Z), after which the
// echo is turned off again when the program resumes.
#pragma once

#include <termios.h>

namespace zova::host {

class EchoOff {
public:
    // `terminal`: a descriptor of the terminal, or -1 (then nothing is done).
    explicit EchoOff(int terminal);
    ~EchoOff();
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    bool quiet_ = false;
};

} // namespace zova::host

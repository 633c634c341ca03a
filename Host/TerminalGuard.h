// The terminal kept sound while a person types a line at it. Ctrl-C ends the program on
// a new line, so that the shell's prompt starts on its own. With the echo off (a secret
// being typed), whatever ends the program (Ctrl-C, Ctrl-\, SIGTERM, SIGHUP, SIGALRM, every
// other signal of files::endingSignals, and those a fault raises, such as SIGSEGV and
// SIGABRT) gives the echo back first; a suspension (Ctrl-Z) gives it back while the program
// is stopped and turns it off again when it resumes. What was typed of the secret before
// the suspension is dropped, and the prompt is shown again: the entry starts over. A
// signal that was ignored stays ignored, and the dispositions found are the ones left
// behind.
#pragma once

#include <string_view>
#include <termios.h>

namespace zova::host {

class TerminalGuard {
public:
    // `terminal`: a descriptor of the terminal, or -1 (then nothing is done). With
    // `echoOff`, what is typed is not shown until the guard ends, and `prompt` is written to
    // the terminal again when the program resumes after a suspension.
    TerminalGuard(int terminal, bool echoOff, std::string_view prompt = {});
    ~TerminalGuard();
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;

private:
    bool active_ = false;
};

} // namespace zova::host

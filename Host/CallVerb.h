// `zova call`: one member of a control run on a file, a person answering its dialogs at
// the terminal, the file written back when the member changed it.
#pragma once

#include "CommandLine.h"
#include "GuiLoader.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zova::host {

// The exit statuses of `zova call`.
inline constexpr int callWritten = 0;   // the document was changed and written back
inline constexpr int callFailed = 1;    // an error stopped the call; the file is as it was
inline constexpr int callBadUsage = 2;  // the command line does not make a call
inline constexpr int callUnchanged = 3; // the member left the document as it was

// Runs `zova call` with its arguments after the verb; the terminal presenter reads the
// person's lines from `in` and writes to `out`, as do the control's events once the file is
// written, and what became of the file goes to `err`. `terminal` is the descriptor whose
// echo a password box turns off (-1: none). `--tty` and `--gui` choose the terminal or
// windows; without either, `byDefault` chooses. Every error ends in one line and a status.
int callOnFile(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, int terminal = -1,
               PresenterChoice byDefault = PresenterChoice::Terminal);
int callOnFile(const ParsedLine& line, std::istream& in, std::ostream& out, std::ostream& err,
               int terminal, PresenterChoice byDefault);
// The same on the process's own streams and terminal.
int callOnFile(const ParsedLine& line);

} // namespace zova::host

// The words of one line of a host script: split at blanks, a quoted string one word, and
// `#` outside a string the start of a comment. Host scripts and the tables of the golden
// sweeps are both written this way.
#pragma once

#include "Platform/Automation/Strings.h"

#include <string>
#include <vector>

namespace zova::host {

struct Token {
    std::string text; // as written
    bool quoted = false;
    String str; // the decoded string of a quoted token
};

// Appends the words of `line` to `out`. False, with the reason in `error`, for a string
// that is not closed or has a bad escape.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error);

} // namespace zova::host

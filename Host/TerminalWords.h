// Texts as the terminal shows them and reads them back. A person reads and types a text in
// double quotes as it stands, a backslash being a backslash (`"C:\"`); a quote inside it is
// written twice (`""`). What cannot stand as it is (a control character; beyond ASCII,
// where the locale is not UTF-8) is written \uXXXX, one UTF-16 unit, and so is a
// backslash that comes before such four digits, so that everything shown can be typed
// back. Host scripts keep their own escapes.
#pragma once

#include "ScriptTokens.h"

#include "Platform/Automation/Variant.h"

#include <string>
#include <vector>

namespace zova::host {

// A text in double quotes as the terminal shows it; with `utf8`, the characters from
// U+00A0 on as they are.
std::string terminalText(StringView s, bool utf8);
// A value as the terminal shows it: a string as terminalText, anything else as a script
// prints it.
std::string terminalValue(const Variant& v, bool utf8);

// Appends the words of a line typed at the terminal to `out`, split at blanks, a text in
// double quotes one word. False, with the reason in `error`, for an unbalanced quote: a
// text not closed, or a quote inside a word.
bool terminalWords(const std::string& line, std::vector<Token>& out, std::string& error);

} // namespace zova::host

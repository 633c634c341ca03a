// Texts as the terminal shows them and reads them back. A person reads and types a text in
// double quotes as it stands, a backslash being a backslash (`"C:\"`); a quote inside it is
// written twice (`""`). What cannot stand as it is (a control character; beyond ASCII,
// where the locale is not UTF-8) is written \uXXXX, one UTF-16 unit, and so is a
// backslash that comes before such four digits, so that everything shown can be typed
// back. Host scripts keep their own escapes.
#pragma once

#include "ScriptTokens.h"

#include "Platform/Automation/Variant.h"

#include <optional>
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

// The path that a line typed at a file or folder picker names: the line as it stands (a
// backslash being a backslash: "C:\u0041\page.inc"), or the text of a line that is one text
// in double quotes, read as above ("\u00E9.txt"). None, with the reason in `error`, for any
// other line that holds a quote.
std::optional<String> terminalPath(const std::string& line, std::string& error);
// A file's name as a picker lists it, to be typed back: as it stands where it can stand so,
// else as a text in double quotes; a name that is no UTF-8 as it stands.
std::string terminalName(const std::string& name, bool utf8);

} // namespace zova::host

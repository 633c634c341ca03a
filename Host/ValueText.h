// How the host prints values and reads the literals of its scripts and bag files.
#pragma once

#include "Platform/Automation/Variant.h"

#include <optional>
#include <string>

namespace zova::host {

// How many UTF-16 units, from s[i], form a character that a UTF-8 terminal shows as it is:
// 1, 2 for a surrogate pair, 0 for a character to escape (below U+00A0, a lone surrogate).
size_t unitsShownAsTheyAre(StringView s, size_t i);
// \uXXXX, four upper-case hexadecimal digits.
std::string unitEscape(char16_t c);
// The UTF-16 unit that the four hexadecimal digits `text` starts with write; none when
// they are not there.
std::optional<char16_t> hexUnit(std::string_view text);
// "..." around `s`: printable ASCII as it is, but for `"` and `\`; with `utf8`, the
// characters from U+00A0 on as UTF-8; every other unit s[i] as `written` writes it.
std::string quoteWith(StringView s, bool utf8, std::string (*written)(StringView s, size_t i));
// "..." with \r \n \t \" \\ escapes and \uXXXX for anything outside printable ASCII; with
// `utf8`, the characters from U+00A0 on as UTF-8 instead (for a terminal that shows them).
std::string quoteAs(StringView s, bool utf8);
inline std::string quote(StringView s) {
    return quoteAs(s, false);
}
// A value as the host prints it: quoted strings, decimal numbers, true/false, <object>,
// <empty>, <null>, <missing>.
std::string formatValueAs(const Variant& v, bool utf8);
inline std::string formatValue(const Variant& v) {
    return formatValueAs(v, false);
}
// A literal as written in a script or bag file: a quoted string, a whole number (decimal,
// optionally negative, or 0x hexadecimal), a decimal number, true or false; none for
// anything else.
std::optional<Variant> parseLiteral(std::string_view token);
// Why a token that parseLiteral refused is still no name: it starts as a number does (a
// digit, after an optional minus sign) but is too large (0x100000000, 1e999) or is not one
// (12ab, 0xZ).
enum class NumberProblem { None, OutOfRange, Malformed };
NumberProblem numberProblem(std::string_view token);
// Reads the quoted string starting at text[pos] (which is '"'); advances pos past it.
// False for an unterminated string or a bad escape.
bool readQuoted(std::string_view text, size_t& pos, String& out);

} // namespace zova::host

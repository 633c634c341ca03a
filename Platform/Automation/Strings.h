// UTF-16 strings as they cross the automation layer, and the conversions to the
// terminal's and the host files' UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zova {

using String = std::u16string;
using StringView = std::u16string_view;

// UTF-8 to UTF-16; an invalid byte becomes U+FFFD.
String fromUtf8(std::string_view utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string toUtf8(StringView utf16);
// The same conversions appended to `out`, a run of ASCII copied in bulk: a caller that
// converts a large text a piece at a time keeps one copy of it.
void appendFromUtf8(String& out, std::string_view utf8);
void appendToUtf8(std::string& out, StringView utf16);

// The length of the run of ASCII characters (below 0x80) that `text` begins with, counted
// several at a time.
size_t asciiPrefix(std::string_view text);
size_t asciiPrefix(StringView text);

// The two halves of a UTF-16 surrogate pair.
constexpr bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// ASCII letters compared without regard to case, as member names and bag keys are.
bool equalsNoCase(StringView a, StringView b);
bool equalsNoCase(std::string_view a, StringView b);
bool equalsNoCase(std::string_view a, std::string_view b);
char16_t toLowerAscii(char16_t c);
String toLowerAscii(StringView s);
String toUpperAscii(StringView s);

} // namespace zova

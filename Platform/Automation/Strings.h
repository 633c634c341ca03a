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
char16_t toLowerAscii(char16_t c);
String toLowerAscii(StringView s);
String toUpperAscii(StringView s);

} // namespace zova

// The character set of the person's terminal, as the locale names it, and the lines typed
// in it read as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zova::host {

// The character set of the locale that LC_ALL, LC_CTYPE or LANG names, as the C library
// names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968" for the C locale). For a locale the
// system has not got, the set its name ends with ("fr_FR.ISO-8859-15"), else ASCII.
std::string terminalCharset();
// True for UTF-8 however it is spelt ("UTF-8", "utf8").
bool isUtf8Charset(std::string_view charset);
// The bytes of a line typed in `charset`, as UTF-8; none when they are no text in it (a
// byte the set has no character for, a sequence broken off).
std::optional<std::string> typedText(std::string_view bytes, const std::string& charset);

} // namespace zova::host

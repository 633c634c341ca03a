// The system's 8-bit code page, Windows-1252, for the text files the system reads and
// writes. Each byte's character comes from iconv, once per process; iconv converts any
// other character set too.
#pragma once

#include "../Automation/Strings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zova::win32 {

// UTF-16 to Windows-1252; a character the code page does not have becomes '?' (one '?'
// for a surrogate pair).
std::string toCodePage(StringView text);
// Windows-1252 to UTF-16. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same value, so that nothing read
// is lost and writing it back gives the same bytes.
String fromCodePage(std::string_view bytes);
// The same conversions appended to `out`, a byte or a unit at a time through a table: a
// caller that converts a large text a piece at a time keeps one copy of it.
void appendToCodePage(std::string& out, StringView text);
void appendFromCodePage(String& out, std::string_view bytes);

// `bytes` in the character set `from`, as iconv names it, converted to `to`; none when they
// are no text in `from` (a byte it has no character for, a sequence broken off), or when
// iconv has not got either set.
std::optional<std::string> convertCharset(std::string_view bytes, const char* from, const char* to);

} // namespace zova::win32

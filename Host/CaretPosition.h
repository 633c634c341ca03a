// Where an editor's caret stands in a document, as the controls count: the editor gives a
// line and a column or a count of the file's bytes; the controls take UTF-16 units of the
// decoded text.
#pragma once

#include "DocumentFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zova::host {

// A whole number written in decimal digits only (no sign, no spaces); none otherwise or when
// it is greater than `largest`.
std::optional<uint64_t> decimalNumber(std::string_view text, uint64_t largest);

// Why a caret cannot stand at text[at], whichever way it was given: past the end, inside a
// character (between the two units of a surrogate pair) or inside a line end (between its
// CR and its LF); empty when it can.
std::string caretProblem(StringView text, uint64_t at);

// The UTF-16 offset of the caret at `line` and `column` (both from 1, the column counting
// characters, a surrogate pair being one); a line ends at LF, CR LF or CR. None with the
// reason for a position past the text's lines or past its line's end.
std::optional<size_t> offsetOfLineColumn(StringView text, uint64_t line, uint64_t column,
                                         std::string& why);

// The UTF-16 offset of the caret after `bytes` bytes of the file that holds `text` in
// `format` (a byte-order mark counted). None with the reason for a count past the file's end
// or inside a character.
std::optional<size_t> offsetOfByte(StringView text, const DocumentFormat& format, uint64_t bytes,
                                   std::string& why);

} // namespace zova::host

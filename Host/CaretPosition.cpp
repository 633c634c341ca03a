/*
 * Turns the positions an editor gives, either a line and column or a byte count of the encoded
 * file, into UTF-16 offsets in the decoded text. It also says why an offset cannot hold a caret.
 * Both conversions step one character at a time through characterAt, so a surrogate pair counts as
 * one character. offsetOfByte learns each character's length in the file by encoding it on its own
 * with encodeDocument.
 */
#include "CaretPosition.h"

#include <charconv>

namespace zova::host {

namespace {

// The length of the character at text[i] in UTF-16 units.
size_t characterAt(StringView text, size_t i) {
    // A high surrogate that is unpaired, or that ends the text, counts as one unit, so stepping
    // always moves forward.
    return isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]) ? 2 : 1;
}

} // namespace

std::optional<uint64_t> decimalNumber(std::string_view text, uint64_t largest) {
    uint64_t n = 0;
    const char* end = text.data() + text.size();
    // The first character must be a digit, so empty text, a sign or a leading space is refused
    // before parsing.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    auto [at, error] = std::from_chars(text.data(), end, n);
    // at != end refuses trailing characters such as "12a"; a number too big for uint64_t comes
    // back as an error.
    if (error != std::errc() || at != end || n > largest)
        return std::nullopt;
    return n;
}

std::string caretProblem(StringView text, uint64_t at) {
    if (at > text.size())
        return "is past the end of the document (it has " + std::to_string(text.size()) +
               " UTF-16 units)";
    // The very start and end of the text can always hold the caret.
    if (at == 0 || at == text.size())
        return {};
    if (isHighSurrogate(text[at - 1]) && isLowSurrogate(text[at]))
        return "falls inside a character";
    if (text[at - 1] == u'\r' && text[at] == u'\n')
        return "falls between the CR and the LF of a line end";
    return {};
}

std::optional<size_t> offsetOfLineColumn(StringView text, uint64_t line, uint64_t column,
                                         std::string& why) {
    size_t at = 0;
    for (uint64_t l = 1; l < line; ++l) {
        size_t end = text.find_first_of(u"\r\n", at);
        if (end == StringView::npos) {
            why = "line " + std::to_string(line) + " is past the end of the document (it has " +
                  std::to_string(l) + (l == 1 ? " line)" : " lines)");
            return std::nullopt;
        }
        // CR followed by LF is one line end and is skipped as a whole; a lone CR or LF is one
        // unit.
        at = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    uint64_t characters = 0;
    // Column 1 takes no step; column 3 steps past two characters, each surrogate pair being one.
    while (characters + 1 < column) {
        if (at == text.size() || text[at] == u'\r' || text[at] == u'\n') {
            why = "column " + std::to_string(column) + " is past the end of line " +
                  std::to_string(line) + " (it has " + std::to_string(characters) +
                  (characters == 1 ? " character)" : " characters)");
            return std::nullopt;
        }
        at += characterAt(text, at);
        ++characters;
    }
    return at;
}

std::optional<size_t> offsetOfByte(StringView text, const DocumentFormat& format, uint64_t bytes,
                                   std::string& why) {
    // Each character's length in the file: what it encodes to, less what an empty text
    // encodes to (a byte-order mark).
    const uint64_t mark = encodeDocument(StringView(), format).size();
    // Counting starts after the mark, so a byte count includes it: with a 3-byte mark and bytes 3,
    // the loop does not run and offset 0 is returned.
    uint64_t counted = mark;
    size_t at = 0;
    // Stops once `counted` reaches or passes `bytes`; passing means the count fell inside the last
    // character's encoding.
    while (counted < bytes && at < text.size()) {
        size_t units = characterAt(text, at);
        counted += encodeDocument(text.substr(at, units), format).size() - mark;
        at += units;
    }
    // Offset 0 is accepted for bytes 0 even when a mark exists. With a 3-byte mark, bytes 1 or 2
    // leave at == 0 and counted 3, which reports the mark.
    if (counted == bytes || (bytes == 0 && at == 0))
        return at;
    why = "byte offset " + std::to_string(bytes) +
          (counted < bytes
               ? " is past the end of the document (it has " + std::to_string(counted) + " bytes)"
           : at == 0 ? " falls inside the byte-order mark"
                     : " falls inside a character");
    return std::nullopt;
}

} // namespace zova::host

/*
 * Converts texts into the quoted form the terminal shows, and turns typed lines back into words
 * and paths, so that whatever terminalText prints can be typed back unchanged. terminalText and
 * terminalName write through quoteWith, with a writer that doubles quotes and escapes a backslash
 * only where it would read back as an escape. terminalWords splits a line and decodes its quoted
 * words, and terminalPath uses it only when a line holds a quote.
 */
#include "TerminalWords.h"

#include "ValueText.h"

#include <cctype>

namespace zova::host {

namespace {

// CR counts as a blank so that a line ending in CR ends its last word there, rather than keeping
// the CR inside the word.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// True when the backslash at s[i] is followed by u and four ASCII hexadecimal digits, that is,
// when it would read back as an escape. The > 0x7F test must come first because the cast keeps
// only the low byte: without it, U+0141 would pass isxdigit as 'A'.
bool beforeHexUnit(StringView s, size_t i) {
    if (i + 6 > s.size() || s[i + 1] != u'u')
        return false;
    for (size_t k = i + 2; k < i + 6; ++k)
        if (s[k] > 0x7F || !std::isxdigit(static_cast<unsigned char>(s[k])))
            return false;
    return true;
}

// The first unit of `s` that is half a surrogate pair without its other half.
std::optional<char16_t> loneSurrogate(StringView s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (isHighSurrogate(s[i]) && i + 1 < s.size() && isLowSurrogate(s[i + 1]))
            ++i;
        else if (isHighSurrogate(s[i]) || isLowSurrogate(s[i]))
            return s[i];
    }
    return std::nullopt;
}

// The end of the word that starts at `i`: the next blank or the end of the line.
size_t wordEnd(const std::string& line, size_t i) {
    while (i < line.size() && !blank(line[i]))
        ++i;
    return i;
}

} // namespace

std::string terminalText(StringView s, bool utf8) {
    return quoteWith(s, utf8, [](StringView text, size_t i) -> std::string {
        if (text[i] == u'"')
            return "\"\"";
        if (text[i] == u'\\' && !beforeHexUnit(text, i))
            return "\\";
        return unitEscape(text[i]);
    });
}

std::string terminalValue(const Variant& v, bool utf8) {
    return v.type() == VarType::String ? terminalText(v.toString(), utf8) : formatValueAs(v, utf8);
}

bool terminalWords(const std::string& line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        Token t;
        // In a quoted word, "" is one quote and a lone quote closes the word. A backslash followed
        // by u and four hex digits is one UTF-16 unit; any other backslash is kept as typed.
        if (line[i] == '"') {
            std::string raw;
            bool closed = false;
            for (++i; i < line.size() && !closed; ++i) {
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    raw += '"';
                    ++i;
                } else if (line[i] == '"') {
                    closed = true;
                } else if (auto unit = line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'u'
                                           ? hexUnit(std::string_view(line).substr(i + 2))
                                           : std::nullopt) {
                    // The bytes gathered so far are decoded before the unit is appended, which
                    // keeps typed order. The escape is ASCII, so a UTF-8 sequence is never split
                    // here. i moves 5 here and 1 more in the loop, past all six characters of the
                    // escape.
                    t.str += fromUtf8(raw) + *unit;
                    raw.clear();
                    i += 5;
                } else {
                    raw += line[i];
                }
            }
            // The loop leaves i just past the closing quote, which must be followed by a blank or
            // by the end of the line. Example: "a\"b" closes at the quote after the backslash,
            // leaving b right behind it, so the error names the whole word and adds the hint about
            // doubling quotes.
            if (!closed || (i < line.size() && !blank(line[i]))) {
                const std::string word =
                    line.substr(start, closed ? wordEnd(line, i) - start : std::string::npos);
                error = "unbalanced quote in " + word;
                if (word.find("\\\"") != std::string::npos)
                    error += ": a quote inside a text is written twice (\"\"), not \\\"";
                return false;
            }
            t.str += fromUtf8(raw);
            if (auto half = loneSurrogate(t.str)) {
                error = unitEscape(*half) +
                        " is half a character: write a character beyond U+FFFF as it is, or as "
                        "its two halves (\\uD83D\\uDE00)";
                return false;
            }
            t.quoted = true;
        } else {
            // An unquoted word ends at the next blank and may hold no quote. When there is no
            // quote, find returns npos, which is larger than any i.
            i = wordEnd(line, i);
            if (line.find('"', start) < i) {
                error = "unbalanced quote in " + line.substr(start, i - start);
                return false;
            }
        }
        // text keeps the word as typed, quotes included; str is filled only for a quoted word.
        t.text = line.substr(start, i - start);
        out.push_back(std::move(t));
    }
    return true;
}

std::optional<String> terminalPath(const std::string& line, std::string& error) {
    // A line without a quote is the path as it stands, blanks and backslashes included, and no
    // escapes are read.
    if (line.find('"') == std::string::npos)
        return fromUtf8(line);
    std::vector<Token> words;
    if (terminalWords(line, words, error)) {
        // Once terminalWords succeeds, every quote in the line sits inside a quoted word, so a
        // line of one word is that one quoted text.
        if (words.size() == 1)
            return words.front().str;
        error = line + " is no path";
    } else if (!error.starts_with("unbalanced quote")) {
        return std::nullopt;
    }
    error += ": type a path as it stands, or whole in double quotes";
    return std::nullopt;
}

std::string terminalName(const std::string& name, bool utf8) {
    const String text = fromUtf8(name);
    // A name whose bytes are not valid UTF-8 fails the round trip and is listed as its raw bytes.
    if (toUtf8(text) != name)
        return name;
    std::string shown = terminalText(text, utf8);
    // A name with nothing escaped is listed bare, which terminalPath takes as it stands: page.inc,
    // and even my file, stay unquoted. A name holding a quote, or é where the terminal is not
    // UTF-8, is listed quoted.
    return shown == '"' + name + '"' ? name : shown;
}

} // namespace zova::host

/*
 * Converts between Variant values and the text the host prints and reads. quoteWith is the shared
 * quoting loop, and its caller supplies the escape for each unit it cannot copy: quoteAs here,
 * terminalText elsewhere. formatValueAs quotes strings through quoteAs. readQuoted and
 * parseLiteral read back the escapes quoteAs writes, and numberProblem explains why a token that
 * parseLiteral refused is still not a name.
 */
#include "ValueText.h"

#include "Platform/Automation/Dispatch.h"
#include "Platform/Automation/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace zova::host {

size_t unitsShownAsTheyAre(StringView s, size_t i) {
    const char16_t c = s[i];
    // Units below U+00A0 cover ASCII and the C1 controls U+0080 to U+009F, which are escaped even
    // on a UTF-8 terminal.
    if (c < 0xA0)
        return 0;
    // A surrogate pair is one character; a lone surrogate is shown escaped.
    if (isHighSurrogate(c) && i + 1 < s.size() && isLowSurrogate(s[i + 1]))
        return 2;
    return isHighSurrogate(c) || isLowSurrogate(c) ? 0 : 1;
}

std::string unitEscape(char16_t c) {
    char buf[8];
    // A char16_t is at most 0xFFFF, so the result is always six characters and fits buf with its
    // terminator.
    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
    return buf;
}

std::optional<char16_t> hexUnit(std::string_view text) {
    unsigned value = 0;
    if (text.size() < 4)
        return std::nullopt;
    // Exactly the first four characters must be hex digits. from_chars into an unsigned value
    // accepts no sign, so -001 and 12g4 give none, while 00e9 gives 0xE9.
    auto r = std::from_chars(text.data(), text.data() + 4, value, 16);
    if (r.ec != std::errc() || r.ptr != text.data() + 4)
        return std::nullopt;
    return static_cast<char16_t>(value);
}

std::string quoteWith(StringView s, bool utf8, std::string (*written)(StringView s, size_t i)) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size(); ++i) {
        // With utf8, a character shown as it is gets copied whole, and i skips its second unit, so
        // a surrogate pair is never split into two escapes.
        if (size_t units = utf8 ? unitsShownAsTheyAre(s, i) : 0) {
            out += toUtf8(s.substr(i, units));
            i += units - 1;
        } else if (s[i] >= 0x20 && s[i] < 0x7F && s[i] != u'"' && s[i] != u'\\') {
            out.push_back(static_cast<char>(s[i]));
        } else {
            out += written(s, i);
        }
    }
    return out + "\"";
}

std::string quoteAs(StringView s, bool utf8) {
    return quoteWith(s, utf8, [](StringView text, size_t i) -> std::string {
        switch (text[i]) {
        case u'\r':
            return "\\r";
        case u'\n':
            return "\\n";
        case u'\t':
            return "\\t";
        case u'"':
            return "\\\"";
        case u'\\':
            return "\\\\";
        default:
            return unitEscape(text[i]);
        }
    });
}

std::string formatValueAs(const Variant& v, bool utf8) {
    switch (v.type()) {
    case VarType::Empty:
        return "<empty>";
    case VarType::Null:
        return "<null>";
    case VarType::Missing:
        return "<missing>";
    case VarType::Object:
        return "<object>";
    case VarType::Boolean:
        return v.toBool() ? "true" : "false";
    case VarType::String:
        return quoteAs(v.toString(), utf8);
    default:
        return toUtf8(v.toString());
    }
}

bool readQuoted(std::string_view text, size_t& pos, String& out) {
    out.clear();
    size_t i = pos + 1;
    std::string raw;
    auto flush = [&] {
        out += fromUtf8(raw);
        raw.clear();
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '"') {
            flush();
            pos = i + 1;
            return true;
        }
        if (c != '\\') {
            raw.push_back(c);
            ++i;
            continue;
        }
        // A backslash as the last character leaves no escape to read, so the string counts as
        // unterminated. pos moves only on success, though out may already hold part of the text.
        if (i + 1 >= text.size())
            return false;
        char e = text[i + 1];
        i += 2;
        switch (e) {
        case 'r':
            raw.push_back('\r');
            break;
        case 'n':
            raw.push_back('\n');
            break;
        case 't':
            raw.push_back('\t');
            break;
        case '"':
            raw.push_back('"');
            break;
        case '\\':
            raw.push_back('\\');
            break;
        case 'u': {
            auto unit = hexUnit(text.substr(i));
            if (!unit)
                return false;
            flush();
            out.push_back(*unit);
            i += 4;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

std::optional<Variant> parseLiteral(std::string_view t) {
    if (t.empty())
        return std::nullopt;
    if (t.front() == '"') {
        size_t pos = 0;
        String s;
        // The quoted string must fill the whole token: "a"b gives none.
        if (!readQuoted(t, pos, s) || pos != t.size())
            return std::nullopt;
        return Variant(std::move(s));
    }
    if (t == "true")
        return Variant(true);
    if (t == "false")
        return Variant(false);
    bool neg = t.front() == '-';
    std::string_view body = neg ? t.substr(1) : t;
    // body.size() > 2 requires at least one digit after 0x. from_chars into uint64_t fails on
    // overflow or on any non-hex character, and either case gives none.
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        uint64_t v = 0;
        auto r = std::from_chars(body.data() + 2, body.data() + body.size(), v, 16);
        if (r.ec != std::errc() || r.ptr != body.data() + body.size() || v > 0xFFFFFFFFull)
            return std::nullopt;
        // 0xFFFFFFFF is the 32-bit pattern -1; a negative one is minus its magnitude.
        if (!neg)
            return Variant(static_cast<int32_t>(static_cast<uint32_t>(v)));
        // A negative value may reach 0x80000000: -0x80000000 is INT32_MIN, -0x80000001 is refused,
        // and -0x1 is -1.
        if (v > 0x80000000ull)
            return std::nullopt;
        return Variant(static_cast<int32_t>(-static_cast<int64_t>(v)));
    }
    // This also refuses -, +5 and .5, none of which starts with a digit after the optional minus.
    if (body.empty() || !(body[0] >= '0' && body[0] <= '9'))
        return std::nullopt;
    int64_t whole = 0;
    // t is parsed rather than body, so the sign is kept. Example: 2147483648 fits int64_t but not
    // int32_t, so it comes back as the double 2147483648. Tokens such as 1.5 or 1e3 stop early and
    // go on to parseNumber.
    auto r = std::from_chars(t.data(), t.data() + t.size(), whole);
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) {
        if (whole >= INT32_MIN && whole <= INT32_MAX)
            return Variant(static_cast<int32_t>(whole));
        return Variant(static_cast<double>(whole));
    }
    double d = 0;
    if (parseNumber(fromUtf8(t), d))
        return Variant(d);
    return std::nullopt;
}

NumberProblem numberProblem(std::string_view t) {
    std::string_view body = t.starts_with('-') ? t.substr(1) : t;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // A token that does not start like a number may still be a name, so there is no problem to
    // report.
    if (body.empty() || !digit(body[0]))
        return NumberProblem::None;
    auto allOf = [](std::string_view s, auto pred) {
        return !s.empty() && std::all_of(s.begin(), s.end(), pred);
    };
    // A hex body made only of hex digits that parseLiteral still refused was too large, as in
    // 0x100000000. Any other character makes it malformed, as in 0xZ. 0x alone has size 2, so it
    // is read as decimal: 0 and then x, which is Malformed.
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
        return allOf(body.substr(2),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })
                   ? NumberProblem::OutOfRange
                   : NumberProblem::Malformed;
    // Digits, an optional fraction, an optional exponent.
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < body.size() && digit(body[i]))
            ++i;
        return i > start;
    };
    digits();
    if (i < body.size() && body[i] == '.') {
        ++i;
        digits();
    }
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        // An exponent needs at least one digit: 1e and 1e+ are Malformed.
        if (!digits())
            return NumberProblem::Malformed;
    }
    // Range is not checked here: a well-formed token such as 1e999 gives OutOfRange, so the answer
    // means something only for a token parseLiteral refused. 12ab stops at a and is Malformed.
    return i == body.size() ? NumberProblem::OutOfRange : NumberProblem::Malformed;
}

} // namespace zova::host

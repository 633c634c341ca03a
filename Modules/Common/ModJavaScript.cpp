#include "ModJavaScript.h"

#include <algorithm>
#include <array>

namespace zova::common {

namespace {

constexpr size_t maxNameLength = 255;

constexpr StringView refusedCharacters = u" \"^+?@%*#$!-,&/\\";

// clang-format off
constexpr std::array<StringView, 55> reservedWords = {
    u"abstract", u"boolean", u"byte", u"case", u"catch", u"char", u"class", u"const",
    u"default", u"do", u"double", u"extends", u"final", u"finally", u"float", u"goto",
    u"implements", u"import", u"instanceof", u"int", u"interface", u"long", u"native",
    u"package", u"static", u"super", u"switch", u"synchronized", u"throw", u"throws",
    u"transient", u"try", u"void", u"break", u"continue", u"else", u"false", u"for",
    u"function", u"if", u"in", u"new", u"null", u"return", u"this", u"true", u"typeof",
    u"var", u"while", u"with", u"private", u"delete", u"protected", u"public", u"short",
};
// clang-format on

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool IsNumeric(StringView text) {
    size_t i = 0, n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    while (n > i && text[n - 1] == u' ')
        --n;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    for (; i < n && (isDigit(text[i]) || text[i] == u','); ++i) {
        if (text[i] == u',' && (!digits || i + 1 >= n || !isDigit(text[i + 1])))
            return false;
        digits = digits || isDigit(text[i]);
    }
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isDigit(text[i]); ++i)
            digits = true;
    }
    if (!digits)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (i >= n || !isDigit(text[i]))
            return false;
        while (i < n && isDigit(text[i]))
            ++i;
    }
    return i == n;
}

bool IsValidName(StringView text) {
    if (text.find_first_of(refusedCharacters) != StringView::npos)
        return false;
    if (IsNumeric(text))
        return false;
    if (!text.empty() && isDigit(text.front()))
        return false;
    if (text.size() > maxNameLength)
        return false;
    return IsNotReservedWord(text);
}

bool IsNotReservedWord(StringView text) {
    String lower = toLowerAscii(text);
    return std::find(reservedWords.begin(), reservedWords.end(), StringView(lower)) ==
           reservedWords.end();
}

bool NeedsQuotes(StringView text) {
    return text.find(u' ') != StringView::npos && text.front() != u'"' && text.back() != u'"';
}

} // namespace zova::common

#include "Strings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zova {

namespace {

// What is made room for at once: written while it is still in the cache.
constexpr size_t block = 4096;

// Appends ASCII characters, each widened or narrowed to the other width.
template <class To, class From>
void appendAscii(std::basic_string<To>& out, const From* in, size_t n) {
    for (size_t done = 0; done < n;) {
        const size_t take = std::min(n - done, block);
        const size_t at = out.size();
        out.resize(at + take);
        To* o = out.data() + at;
        for (size_t k = 0; k < take; ++k)
            o[k] = static_cast<To>(in[done + k]);
        done += take;
    }
}

// The character that the UTF-8 at in[i] begins, appended; the bytes it took.
size_t appendOneFromUtf8(String& out, std::string_view in, size_t i) {
    auto c = static_cast<unsigned char>(in[i]);
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
        cp = c;
    } else if ((c >> 5) == 0x6) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
        len = 4;
        cp = c & 0x07;
    } else {
        out.push_back(u'\uFFFD');
        return 1;
    }
    bool ok = i + len <= in.size();
    for (size_t k = 1; ok && k < len; ++k) {
        auto cc = static_cast<unsigned char>(in[i + k]);
        if ((cc >> 6) != 0x2)
            ok = false;
        else
            cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
        out.push_back(u'\uFFFD');
        return 1;
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out.push_back(u'\uFFFD');
        return len;
    }
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
    return len;
}

// The UTF-8 of the character that in[i] begins, appended; the units it took.
size_t appendOneToUtf8(std::string& out, StringView in, size_t i) {
    char32_t cp = in[i];
    size_t units = 1;
    if (isHighSurrogate(in[i]) && i + 1 < in.size() && isLowSurrogate(in[i + 1])) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
        units = 2;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
        cp = 0xFFFD;
    }
    char bytes[4];
    size_t n = 0;
    if (cp < 0x80) {
        bytes[n++] = static_cast<char>(cp);
    } else if (cp < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (cp >> 6));
        bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        bytes[n++] = static_cast<char>(0xE0 | (cp >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        bytes[n++] = static_cast<char>(0xF0 | (cp >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    out.append(bytes, n);
    return units;
}

} // namespace

size_t asciiPrefix(std::string_view text) {
    const size_t n = text.size();
    size_t i = 0;
    for (uint64_t word = 0; i + sizeof word <= n; i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080u)
            break;
    }
    while (i < n && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

size_t asciiPrefix(StringView text) {
    const size_t n = text.size();
    size_t i = 0;
    for (uint64_t word = 0; i + 4 <= n; i += 4) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0xFF80FF80FF80FF80u)
            break;
    }
    while (i < n && text[i] < 0x80)
        ++i;
    return i;
}

namespace {

// Appends `in` converted: each run of ASCII in bulk, each other character by `one`.
template <class Out, class In>
void appendConverted(Out& out, In in, size_t (*one)(Out&, In, size_t)) {
    size_t i = 0;
    while (i < in.size()) {
        const size_t run = asciiPrefix(in.substr(i));
        appendAscii(out, in.data() + i, run);
        i += run;
        if (i < in.size())
            i += one(out, in, i);
    }
}

} // namespace

void appendFromUtf8(String& out, std::string_view in) {
    appendConverted(out, in, appendOneFromUtf8);
}

void appendToUtf8(std::string& out, StringView in) {
    appendConverted(out, in, appendOneToUtf8);
}

String fromUtf8(std::string_view in) {
    String out;
    out.reserve(in.size());
    appendFromUtf8(out, in);
    return out;
}

std::string toUtf8(StringView in) {
    std::string out;
    out.reserve(in.size());
    appendToUtf8(out, in);
    return out;
}

char16_t toLowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

bool equalsNoCase(StringView a, StringView b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return toLowerAscii(x) == toLowerAscii(y); });
}

bool equalsNoCase(std::string_view a, StringView b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char16_t y) {
               return toLowerAscii(static_cast<char16_t>(static_cast<unsigned char>(x))) ==
                      toLowerAscii(y);
           });
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return toLowerAscii(static_cast<unsigned char>(x)) ==
                      toLowerAscii(static_cast<unsigned char>(y));
           });
}

String toLowerAscii(StringView s) {
    String out(s);
    for (auto& c : out)
        c = toLowerAscii(c);
    return out;
}

String toUpperAscii(StringView s) {
    String out(s);
    for (auto& c : out)
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - 32);
    return out;
}

} // namespace zova

#include "CodePage.h"

#include "../Automation/AutomationError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <vector>

namespace zova::win32 {

namespace {

constexpr const char* codePage = "WINDOWS-1252";
constexpr const char* utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

bool undefinedInCodePage(unsigned c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

struct Converter {
    Converter(const char* to, const char* from) : cd(::iconv_open(to, from)) {}
    ~Converter() {
        if (open())
            ::iconv_close(cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool open() const { return cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; returns the errno that stopped it (0 at the end).
    int run(char*& in, size_t& inLeft, std::string& out) {
        char buf[256];
        while (inLeft > 0) {
            char* o = buf;
            size_t oLeft = sizeof buf;
            size_t r = ::iconv(cd, &in, &inLeft, &o, &oLeft);
            out.append(buf, static_cast<size_t>(o - buf));
            if (r == static_cast<size_t>(-1) && errno != E2BIG)
                return errno;
        }
        return 0;
    }

    iconv_t cd;
};

// The character of each byte, as iconv converts it once: the code page is one byte per
// character, all of them in the Basic Multilingual Plane, so a text converts byte by byte.
// The five undefined bytes stand for the control characters of the same value.
struct Tables {
    std::array<char16_t, 256> character{};
    // The byte of each character of the Basic Multilingual Plane (the lowest, should two
    // bytes give one character); -1 for a character the code page has not.
    std::vector<int16_t> byteOf = std::vector<int16_t>(size_t(1) << 16, int16_t(-1));

    Tables() {
        Converter conv(utf16, codePage);
        if (!conv.open())
            throw AutomationError(err::InvalidCall, u"the code page Windows-1252 is not available");
        for (unsigned b = 0; b < 256; ++b) {
            char byte = static_cast<char>(b);
            char* in = &byte;
            size_t inLeft = 1;
            std::string raw;
            character[b] = static_cast<char16_t>(b);
            if (!undefinedInCodePage(b) && conv.run(in, inLeft, raw) == 0 &&
                raw.size() == sizeof(char16_t))
                std::memcpy(&character[b], raw.data(), sizeof(char16_t));
            ::iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
            if (byteOf[character[b]] < 0)
                byteOf[character[b]] = static_cast<int16_t>(b);
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// What is made room for at once: written while it is still in the cache.
constexpr size_t block = 4096;

} // namespace

void appendToCodePage(std::string& out, StringView text) {
    const Tables& t = tables();
    size_t i = 0;
    while (i < text.size()) {
        // A block of units gives at most one byte each (a pair gives one '?').
        const size_t end = std::min(text.size(), i + block);
        const size_t at = out.size();
        out.resize(at + (end - i));
        char* o = out.data() + at;
        for (; i < end; ++i) {
            const char16_t c = text[i];
            if (const int16_t b = t.byteOf[c]; b >= 0) {
                *o++ = static_cast<char>(b);
                continue;
            }
            // Not in the code page, a lone surrogate, or a pair: one '?' each.
            if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
                ++i;
            *o++ = '?';
        }
        out.resize(static_cast<size_t>(o - out.data()));
    }
}

void appendFromCodePage(String& out, std::string_view bytes) {
    const Tables& t = tables();
    for (size_t i = 0; i < bytes.size();) {
        const size_t take = std::min(bytes.size() - i, block);
        const size_t at = out.size();
        out.resize(at + take);
        char16_t* o = out.data() + at;
        for (size_t k = 0; k < take; ++k)
            o[k] = t.character[static_cast<unsigned char>(bytes[i + k])];
        i += take;
    }
}

std::string toCodePage(StringView text) {
    std::string out;
    out.reserve(text.size());
    appendToCodePage(out, text);
    return out;
}

String fromCodePage(std::string_view bytes) {
    String out;
    out.reserve(bytes.size());
    appendFromCodePage(out, bytes);
    return out;
}

std::optional<std::string> convertCharset(std::string_view bytes, const char* from,
                                          const char* to) {
    Converter conv(to, from);
    if (!conv.open())
        return std::nullopt;
    std::string in(bytes);
    char* at = in.data();
    size_t left = in.size();
    std::string out;
    if (conv.run(at, left, out) != 0)
        return std::nullopt;
    return out;
}

} // namespace zova::win32

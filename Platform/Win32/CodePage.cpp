#include "CodePage.h"

#include "../Automation/AutomationError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>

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
    // The bytes above 0x7F by their character, sorted by character.
    std::array<std::pair<char16_t, unsigned char>, 128> byteOf{};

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
            if (b >= 0x80)
                byteOf[b - 0x80] = {character[b], static_cast<unsigned char>(b)};
        }
        std::sort(byteOf.begin(), byteOf.end());
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

std::string toCodePage(StringView text) {
    const Tables& t = tables();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80 && t.character[c] == c) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        auto at = std::lower_bound(t.byteOf.begin(), t.byteOf.end(),
                                   std::pair<char16_t, unsigned char>{c, 0});
        if (at != t.byteOf.end() && at->first == c) {
            out.push_back(static_cast<char>(at->second));
            continue;
        }
        // Not in the code page, a lone surrogate, or a pair: one '?' each.
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i;
        out.push_back('?');
    }
    return out;
}

String fromCodePage(std::string_view bytes) {
    const Tables& t = tables();
    String out(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = t.character[static_cast<unsigned char>(bytes[i])];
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

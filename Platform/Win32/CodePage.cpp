#include "CodePage.h"

#include "../Automation/AutomationError.h"

#include <bit>
#include <cerrno>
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
    Converter(const char* to, const char* from) : cd(::iconv_open(to, from)) {
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw AutomationError(err::InvalidCall, u"the code page Windows-1252 is not available");
    }
    ~Converter() { ::iconv_close(cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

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

bool isHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::string toCodePage(StringView text) {
    Converter conv(codePage, utf16);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // Convert up to the next character that needs a decision of ours.
        size_t end = i;
        while (end < text.size() && !undefinedInCodePage(text[end]))
            ++end;
        StringView run = text.substr(i, end - i);
        auto* in = const_cast<char*>(reinterpret_cast<const char*>(run.data()));
        size_t inLeft = run.size() * sizeof(char16_t);
        while (inLeft > 0) {
            if (conv.run(in, inLeft, out) == 0)
                break;
            // Not in the code page, a lone surrogate, or a pair: one '?' each.
            size_t at = run.size() - inLeft / sizeof(char16_t);
            size_t skip = isHigh(run[at]) && at + 1 < run.size() && isLow(run[at + 1]) ? 2 : 1;
            out.push_back('?');
            in += skip * sizeof(char16_t);
            inLeft -= skip * sizeof(char16_t);
            ::iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
        }
        if (end < text.size())
            out.push_back(static_cast<char>(text[end++]));
        i = end;
    }
    return out;
}

String fromCodePage(std::string_view bytes) {
    Converter conv(utf16, codePage);
    std::string raw;
    auto* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        if (conv.run(in, inLeft, raw) == 0)
            break;
        // A byte the code page leaves undefined.
        char16_t c = static_cast<unsigned char>(*in);
        raw.append(reinterpret_cast<const char*>(&c), sizeof c);
        ++in;
        --inLeft;
        ::iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    }
    String out(raw.size() / sizeof(char16_t), u'\0');
    std::copy(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(out.size() * sizeof(char16_t)),
              reinterpret_cast<char*>(out.data()));
    return out;
}

} // namespace zova::win32

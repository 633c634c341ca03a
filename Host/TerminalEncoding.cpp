#include "TerminalEncoding.h"

#include "Platform/Win32/CodePage.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace zova::host {

namespace {

constexpr const char* ascii = "ANSI_X3.4-1968";

// The set a locale's name ends with: "ISO-8859-1" in "fr_FR.ISO-8859-1@euro".
std::string charsetInName(std::string_view name) {
    auto dot = name.find('.');
    if (dot == std::string_view::npos)
        return {};
    std::string_view set = name.substr(dot + 1);
    return std::string(set.substr(0, set.find('@')));
}

} // namespace

std::string terminalCharset() {
    if (locale_t locale = ::newlocale(LC_CTYPE_MASK, "", locale_t{})) {
        std::string set = ::nl_langinfo_l(CODESET, locale);
        ::freelocale(locale);
        return set;
    }
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string set = charsetInName(value);
        if (!set.empty() && win32::convertCharset("", set.c_str(), "UTF-8"))
            return set;
        break;
    }
    return ascii;
}

bool isUtf8Charset(std::string_view charset) {
    std::string letters;
    for (char c : charset)
        if (c != '-' && c != '_')
            letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return letters == "utf8";
}

std::optional<std::string> typedText(std::string_view bytes, const std::string& charset) {
    return win32::convertCharset(bytes, charset.c_str(), "UTF-8");
}

} // namespace zova::host

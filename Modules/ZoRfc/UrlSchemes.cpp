#include "UrlSchemes.h"

#include "ValueLists.h"

namespace zova::rfc {

namespace {

// The scheme prefixes: the scheme list without its leading empty value.
std::span<const StringView> prefixes() {
    return protocols.subspan(1);
}

bool startsWithNoCase(StringView text, StringView lowerPrefix) {
    if (text.size() < lowerPrefix.size())
        return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (toLowerAscii(text[i]) != lowerPrefix[i])
            return false;
    }
    return true;
}

bool onlyBlanks(StringView text) {
    return text.find_first_not_of(u' ') == StringView::npos;
}

} // namespace

bool UrlHasProtocol(StringView url) {
    for (StringView prefix : prefixes()) {
        if (startsWithNoCase(url, prefix))
            return true;
    }
    return false;
}

String RemoveProtocolFromUrl(StringView url) {
    // Prefixes overlap only where one extends another ("file://localhost/" and
    // "file://"); the longer one wins.
    size_t prefixLength = 0;
    for (StringView prefix : prefixes()) {
        if (prefix.size() > prefixLength && startsWithNoCase(url, prefix))
            prefixLength = prefix.size();
    }
    url.remove_prefix(prefixLength);
    if (!onlyBlanks(url) && url.back() == u'/')
        url.remove_suffix(1);
    return String(url);
}

} // namespace zova::rfc

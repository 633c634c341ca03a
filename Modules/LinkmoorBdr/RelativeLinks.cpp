/*
 * Works out relative links from path text alone: the common run up to its last backslash fixes how
 * much of the target is kept and, through the per-thread CommonDepth, how many "../" climbs go
 * before it.
 */
#include "RelativeLinks.h"

#include "LinkmoorSettings.h"

#include <algorithm>

namespace zova::linkmoor {

int32_t CountBackslashes(StringView text) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), u'\\'));
}

int32_t GetCommonPathLength(StringView base, StringView target) {
    // Reset on each call, so CommonDepth always describes the last pair compared; ResolveLocalLink
    // reads it right after.
    int32_t& depth = linkmoorSettings().CommonDepth;
    depth = 0;
    int32_t result = 0;
    const size_t shorter = std::min(base.size(), target.size());
    for (size_t i = 0; i < shorter && base[i] == target[i]; ++i) {
        if (base[i] == u'\\') {
            ++depth;
            result = static_cast<int32_t>(i + 1);
        }
    }
    return result;
}

String SlashPath(StringView text) {
    String out(text);
    std::replace(out.begin(), out.end(), u'\\', u'/');
    return out;
}

bool HasParentPath(StringView text) {
    return text.find(u"../") != StringView::npos;
}

String ResolveLocalLink(StringView baseLink, StringView targetLink) {
    const int32_t baseDepth = CountBackslashes(baseLink);
    const int32_t common = GetCommonPathLength(baseLink, targetLink);
    const int32_t commonDepth = linkmoorSettings().CommonDepth;
    const StringView rest =
        common > 0 ? targetLink.substr(static_cast<size_t>(common)) : targetLink;
    // Base C:\a\b\doc.htm (depth 3), target C:\a\c\x.htm: common 5, depth 2, one climb, giving
    // ../c/x.htm; no common backslash gives no climbs and the whole target.
    const int32_t climbs = commonDepth > 0 && commonDepth < baseDepth ? baseDepth - commonDepth : 0;
    // Built in place: the result is the only allocation.
    String link;
    link.reserve(static_cast<size_t>(climbs) * 3 + rest.size());
    for (int32_t i = 0; i < climbs; ++i)
        link += u"../";
    for (char16_t c : rest)
        link += c == u'\\' ? u'/' : c;
    return link;
}

} // namespace zova::linkmoor

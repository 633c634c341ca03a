#include "ToolkitOrder.h"

#include <string_view>

namespace zova::forms {

namespace {

// The Latin-1 letters with their accents removed, from U+00C0.
constexpr std::u16string_view latinBase =
    u"AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

struct Weight {
    int group;     // 0 punctuation and symbols, 1 digits, 2 letters
    char16_t base; // the character without case or accent
};

Weight weigh(char16_t c) {
    char16_t base = c;
    if (c >= 0xC0 && c <= 0xFF && latinBase[c - 0xC0] != u'*' && latinBase[c - 0xC0] != u'/')
        base = latinBase[c - 0xC0];
    if (base >= u'a' && base <= u'z')
        base = static_cast<char16_t>(base - u'a' + u'A');
    if (base >= u'A' && base <= u'Z')
        return {2, base};
    if (base >= u'0' && base <= u'9')
        return {1, base};
    if (c > 0xFF)
        return {2, c};
    return {0, c};
}

bool ignoredFirst(char16_t c) {
    return c == u'-' || c == u'\'';
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

std::u32string toolkitSortKey(StringView text) {
    std::u32string key;
    key.reserve(text.size());
    for (char16_t c : text) {
        if (ignoredFirst(c))
            continue;
        const Weight w = weigh(c);
        key.push_back(static_cast<char32_t>(w.group) << 16 | w.base);
    }
    return key;
}

int compareAsToolkit(StringView a, StringView b) {
    // First: base letters, skipping hyphens and apostrophes.
    size_t i = 0, j = 0;
    while (true) {
        while (i < a.size() && ignoredFirst(a[i]))
            ++i;
        while (j < b.size() && ignoredFirst(b[j]))
            ++j;
        if (i == a.size() || j == b.size()) {
            if (i != a.size() || j != b.size())
                return i == a.size() ? -1 : 1;
            break;
        }
        Weight x = weigh(a[i++]), y = weigh(b[j++]);
        if (x.group != y.group)
            return sign(x.group - y.group);
        if (x.base != y.base)
            return sign(static_cast<int>(x.base) - static_cast<int>(y.base));
    }
    // Then accents and case, character by character: the unaccented and the small letter
    // first; last, the word with fewer hyphens and apostrophes.
    String x, y;
    for (char16_t c : a)
        if (!ignoredFirst(c))
            x += c;
    for (char16_t c : b)
        if (!ignoredFirst(c))
            y += c;
    for (size_t k = 0; k < x.size() && k < y.size(); ++k) {
        if (x[k] == y[k])
            continue;
        bool lx = x[k] >= u'a' && x[k] <= u'z', ly = y[k] >= u'a' && y[k] <= u'z';
        if (weigh(x[k]).base == weigh(y[k]).base && lx != ly)
            return lx ? -1 : 1;
        return sign(static_cast<int>(x[k]) - static_cast<int>(y[k]));
    }
    if (a.size() != b.size())
        return sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
    return sign(a.compare(b));
}

} // namespace zova::forms

// Lookups of a text in any case among lower-case keys, without making a lower-cased copy.
#pragma once

#include "Platform/Automation/Strings.h"

#include <algorithm>
#include <span>

namespace zova::rfc {

// Compares a lower-case key with a text in any case: negative, zero or positive.
inline int compareNoCase(StringView lowerKey, StringView text) {
    size_t n = std::min(lowerKey.size(), text.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t c = toLowerAscii(text[i]);
        if (lowerKey[i] != c)
            return lowerKey[i] < c ? -1 : 1;
    }
    return lowerKey.size() == text.size() ? 0 : (lowerKey.size() < text.size() ? -1 : 1);
}

// The row whose lower-case key equals the text in any case, among rows sorted by key;
// null when there is none.
template <class Row>
const Row* findNoCase(std::span<const Row> rows, StringView Row::*key, StringView text) {
    auto row = std::lower_bound(rows.begin(), rows.end(), text, [&](const Row& r, StringView t) {
        return compareNoCase(r.*key, t) < 0;
    });
    if (row == rows.end() || compareNoCase((*row).*key, text) != 0)
        return nullptr;
    return &*row;
}

} // namespace zova::rfc

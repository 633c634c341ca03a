// Trimming as the wizards trim their texts: spaces only, at both ends.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

// The text without the spaces at either end.
inline StringView trimSpaces(StringView text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == StringView::npos)
        return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

} // namespace zova::jsc

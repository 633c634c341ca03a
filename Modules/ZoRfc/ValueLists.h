// The value lists of the BrowseFor methods: each method raises its event once for each
// value, in the list's order.
#pragma once

#include "Platform/Automation/Strings.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zova::rfc {

struct ValueList {
    std::string_view method; // "BrowseForCharSet"
    int32_t methodId;
    std::string_view event; // "NextCharSet"
    std::span<const StringView> values;
};

// In the order in which the control's interface declares the methods.
extern const std::array<ValueList, 59> valueLists;

// The scheme list: the empty value, then the 19 scheme prefixes.
extern const std::span<const StringView> protocols;

} // namespace zova::rfc

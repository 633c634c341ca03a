// The colour names that the control delivers and the numbers of the named colours.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>
#include <span>

namespace zova::rfc {

// A colour number: red + 256 x green + 65536 x blue.
constexpr int32_t rgb(int32_t red, int32_t green, int32_t blue) {
    return red + 256 * green + 65536 * blue;
}

struct NamedColor {
    StringView name; // lower case
    int32_t number;
};

// The 16 HTML colour names and the 139 extended names, in delivery order.
extern const std::span<const StringView> htmlColorNames;
extern const std::span<const StringView> netscapeColorNames;

// The 140 names that NamedColorToHexColor knows, sorted by name.
extern const std::span<const NamedColor> colorNumbers;

} // namespace zova::rfc

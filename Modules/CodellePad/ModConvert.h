// Line ends of a saved script by SaveFormat.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::scrpad {

// Format 2 (Unix) drops every CR, format 3 (Mac) every LF; any other format keeps the
// text as it is.
String ConvertLineEnds(StringView text, int32_t format);

} // namespace zova::scrpad

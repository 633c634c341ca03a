// HTML character references for typed accented and special characters.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::rfc {

// The named or numeric reference of a character code; the empty text for a code that has
// none (every code below 160 or above 255 among them).
String CharCodeToHtmlChar(int16_t charCode);

} // namespace zova::rfc

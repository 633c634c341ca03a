// Conversions between colour names, HTML colour texts and colour numbers
// (red + 256 x green + 65536 x blue).
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::rfc {

// The system colour of button text, which an empty colour name stands for.
inline constexpr int32_t ButtonTextColor = static_cast<int32_t>(0x80000012u);

// The number of a named colour in any case; ButtonTextColor for the empty name, 0 for a
// name that the table lacks.
int32_t NamedColorToHexColor(StringView name);
// The number of "#RRGGBB" or "RRGGBB"; 0 for any other length or a 7-character text
// without "#". A pair that is not hexadecimal is a type mismatch (13).
int32_t HtmlColorToHexColor(StringView htmlColor);
// "#RRGGBB" for the decimal text of a number from 0 to 16777215, the empty text for
// other numbers. A text that is not a number is a type mismatch (13).
String HexColorToHtmlColor(StringView decimalColor);

} // namespace zova::rfc

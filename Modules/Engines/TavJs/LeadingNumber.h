// The number that a text begins with, as the dialogs' number rules read a box.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

// Reads from the start of the text as far as it forms a number: an optional sign, digits,
// "." as the decimal point and an exponent ("e" or "E", optional sign, digits). Blanks and
// tabs are skipped wherever they stand. 0 when the text does not begin with a number. A
// number too large for a double reads as infinity (negative when it is), so that it lies
// beyond every limit; one too close to 0 reads as 0.
double LeadingNumber(StringView text);

} // namespace zova::jsc

// The number at the start of a box's text, as the runtime's Val reads it.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

// Blanks and tabs, a sign, digits with a decimal point; 0 when the text starts with none.
double leadingNumber(StringView text);

} // namespace zova::jsc

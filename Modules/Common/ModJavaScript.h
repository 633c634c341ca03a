// The identifier rules of the JavaScript wizards: which texts may stand as a name, which
// words JavaScript reserves, and which string arguments need quotes.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::common {

// True when the text reads as a number: optional spaces, an optional sign, digits with an
// optional decimal point and thousands separators between digits, an optional exponent.
// "inf", "nan", hexadecimal and currency forms are not numbers here.
bool IsNumeric(StringView text);

// True when the text may name a JavaScript variable or object. The empty text passes.
bool IsValidName(StringView text);

// True when the text, in lower case and untrimmed, is none of the reserved words.
bool IsNotReservedWord(StringView text);

// True when a string argument must be quoted: it holds a space and is not already
// enclosed in double quotes at either end.
bool NeedsQuotes(StringView text);

} // namespace zova::common

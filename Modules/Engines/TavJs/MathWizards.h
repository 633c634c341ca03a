// The text of the Math.pow wizard.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

// The selection, then " = Math.pow(" when it is not empty (it becomes the variable that
// receives the power) or " Math.pow(" when it is, the base, ",", the exponent, ")".
String mathPowText(StringView selection, StringView base, StringView exponent);

} // namespace zova::jsc

// The Array methods with one argument, asked with the variable in frmJscArray, and
// slice() and splice(), which do nothing.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

// The text written: the selection kept in front when it was no name (empty otherwise),
// the variable, the member text (".join("), the argument as written and ")".
String arrayCallText(StringView keptSelection, StringView variable, StringView memberText,
                     StringView argument);

} // namespace zova::jsc

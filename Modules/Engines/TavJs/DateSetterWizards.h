// The text of the Date setter wizards.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

// "today.setHours(12)": the variable, the setter text (".setHours("), the number, ")".
String dateSetterCall(StringView variable, StringView setterText, StringView number);

// What the selection becomes: a selection whose trimmed text is a valid name (or that is
// empty or all spaces) is replaced by the call; any other selection stays in front of it.
String dateSetterText(StringView selection, StringView call);

} // namespace zova::jsc

// The statements of the constructor and prototype wizards.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::jsc {

// "list = new Array(3)": the variable as typed, " = ", the constructor text ("new Array("),
// the argument trimmed of spaces, ")". InsertJscTag appends the ";".
String constructorStatement(StringView variable, StringView constructorText, StringView argument);

// "String.prototype.shout = doShout": the prototype text ("String.prototype."), the
// property trimmed of spaces, " = ", the value as typed. InsertJscTag appends the ";".
String prototypeStatement(StringView prototypeText, StringView property, StringView value);

} // namespace zova::jsc

// How the variable boxes of this deliverable's dialogs refuse a typed name.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::forms {
class TextBox;
}

namespace zova::jsc {

// The refused text, ".", a line break and "Invalid variable name !!!" (French for 1).
String invalidVariableNameMessage(StringView refused, int32_t language);

// Shows that message for the text of the box (the application title, the exclamation icon)
// in the language of the dialogs, then gives the box the focus.
void reportInvalidVariableName(forms::TextBox& box);

} // namespace zova::jsc

// The catalogue dispatcher and the character references typed into the script box.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::forms {
class TextBox;
}

namespace zova::scrpad {

// Runs the one catalogue action bound to the number (398 to 1080); any other number, or
// a number without an action, does nothing. Failures of the action go to the caller.
void DispatchScriptTag(int32_t number);

struct CatalogueAction;
struct SuffixAction;
// One action on the showing script dialog: the member call, then the focus to the
// script box. A failing call stops the action before the focus moves.
void RunCatalogueAction(const CatalogueAction& action);
// A suffix action calls the member of the first suffix equal to SUFFIX (exactly, case
// and all); with none equal, it only moves the focus.
void RunSuffixAction(const SuffixAction& action, const String& suffix);

// Replaces the box's selection with the character reference of the code.
void InsertHtmlChar(forms::TextBox& box, int16_t code);

} // namespace zova::scrpad

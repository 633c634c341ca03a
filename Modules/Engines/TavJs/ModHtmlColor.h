// The system colour picker as the font colour dialog uses it.
#pragma once

#include "Platform/Forms/CommonDialog.h"

namespace zova::jsc {

// Shows the colour picker of the common dialog, opening on its current colour; the colour
// number chosen, or -1 when the author cancelled or any step failed.
int32_t PickColor(forms::CommonDialog& dialog);

} // namespace zova::jsc

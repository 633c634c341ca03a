#include "ModHtmlColor.h"

namespace zova::jsc {

int32_t PickColor(forms::CommonDialog& dialog) {
    try {
        dialog.Flags = 1;
        dialog.ShowColor();
        return dialog.Color;
    } catch (const AutomationError&) {
        // A cancelled or failed picker chooses nothing.
        return -1;
    }
}

} // namespace zova::jsc

/*
 * Switches on list-view extended styles and swaps a list's header font, keeping the font's
 * description in a caller-owned shared pointer that each new font releases first.
 */
#include "ListViewHelpers.h"

namespace zova::linkmoor {

void SetListViewExStyle(forms::ListView& list, int32_t style) {
    int32_t current = list.extendedStyle();
    // LVS_EX_SUBITEMIMAGES and any other value fall to default, so the style is written back
    // unchanged.
    switch (style) {
    case LVS_EX_GRIDLINES:
    case LVS_EX_CHECKBOXES:
    case LVS_EX_TRACKSELECT:
    case LVS_EX_HEADERDRAGDROP:
    case LVS_EX_FULLROWSELECT:
    case LVS_EX_ONECLICKACTIVATE:
    case LVS_EX_TWOCLICKACTIVATE:
        current |= style;
        break;
    default:
        break;
    }
    list.setExtendedStyle(current);
}

void SetHeaderFont(forms::ListView& list, HeaderFont& headerFont, bool bold, uint8_t italic,
                   uint8_t underline, uint8_t strikeOut) {
    LogFont description{list.headerFont(), bold ? 700 : 400, italic, underline, strikeOut};
    ReleaseHeaderFont(headerFont);
    headerFont = std::make_shared<const LogFont>(description);
    forms::FontSpec shown = description.face;
    // Only bold and italic of the shown font are set from the arguments; weight 400 clears bold.
    shown.bold = description.weight >= 700;
    shown.italic = description.italic != 0;
    list.setHeaderFont(shown);
}

void ReleaseHeaderFont(HeaderFont& headerFont) {
    headerFont.reset();
}

} // namespace zova::linkmoor

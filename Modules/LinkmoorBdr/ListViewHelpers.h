// The look of a list view: its extended styles and the font of its column header.
#pragma once

#include "Platform/Forms/ListView.h"

#include <cstdint>
#include <memory>

namespace zova::linkmoor {

// The extended list-view styles that SetListViewExStyle switches on.
inline constexpr int32_t LVS_EX_GRIDLINES = 0x1;
inline constexpr int32_t LVS_EX_SUBITEMIMAGES = 0x2;
inline constexpr int32_t LVS_EX_CHECKBOXES = 0x4;
inline constexpr int32_t LVS_EX_TRACKSELECT = 0x8;
inline constexpr int32_t LVS_EX_HEADERDRAGDROP = 0x10;
inline constexpr int32_t LVS_EX_FULLROWSELECT = 0x20;
inline constexpr int32_t LVS_EX_ONECLICKACTIVATE = 0x40;
inline constexpr int32_t LVS_EX_TWOCLICKACTIVATE = 0x80;

// A font made for a column header, as its maker keeps it until it releases it; empty
// while none is held.
struct LogFont {
    forms::FontSpec face;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
};
using HeaderFont = std::shared_ptr<const LogFont>;

// Adds one of the styles above to the list's extended styles; any other value leaves
// them as they are.
void SetListViewExStyle(forms::ListView& list, int32_t style);

// Gives the list's column header a font like its current one, with the weight 700 (bold)
// or 400 and the other three as given. The font made by an earlier call with the same
// variable is released first.
void SetHeaderFont(forms::ListView& list, HeaderFont& headerFont, bool bold, uint8_t italic,
                   uint8_t underline, uint8_t strikeOut);

// Releases the font that SetHeaderFont made; nothing when none is held.
void ReleaseHeaderFont(HeaderFont& headerFont);

} // namespace zova::linkmoor

// The look of a list view: extended styles and the column header's font.
#include "Modules/LinkmoorBdr/ListViewHelpers.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::linkmoor;

// Each row is the style before, the style asked for and the style after. Known styles are ORed in:
// 0x48 already holds TRACKSELECT, so adding it changes nothing. SUBITEMIMAGES, 256 and the mix
// 0x41 leave the style as it was.
TEST(SetListViewExStyle, AddsOnlyTheKnownStyles) {
    struct Row {
        int32_t before;
        int32_t style;
        int32_t after;
    };
    const Row rows[] = {
        {0, LVS_EX_ONECLICKACTIVATE, 0x40},
        {LVS_EX_TRACKSELECT, LVS_EX_ONECLICKACTIVATE, 0x48},
        {0x48, LVS_EX_TRACKSELECT, 0x48},
        {0, LVS_EX_GRIDLINES, 0x1},
        {0, LVS_EX_TWOCLICKACTIVATE, 0x80},
        {0x8, LVS_EX_SUBITEMIMAGES, 0x8},
        {0x8, 256, 0x8},
        {0x8, 0x41, 0x8},
    };
    for (const Row& row : rows) {
        forms::ListView list;
        list.setExtendedStyle(row.before);
        SetListViewExStyle(list, row.style);
        EXPECT_EQ(list.extendedStyle(), row.after) << row.style;
    }
}

// The header gets a copy of the list's font, weight 700 when bold and 400 when not, italic from
// the fifth argument; the items keep the list's own font. A second call releases the earlier font,
// and ReleaseHeaderFont empties the holder and may be repeated.
TEST(SetHeaderFont, MakesABoldCopyOfTheHeaderFontAndReplacesAnEarlierOne) {
    forms::ListView list;
    list.setFont({u"Tahoma", 9.75, false, false});
    HeaderFont font;
    SetHeaderFont(list, font, true, 0, 0, 0);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->weight, 700);
    EXPECT_EQ(list.headerFont().name, u"Tahoma");
    EXPECT_EQ(list.headerFont().size, 9.75);
    EXPECT_TRUE(list.headerFont().bold);
    EXPECT_FALSE(list.font().bold) << "the items keep the list's own font";

    std::weak_ptr<const LogFont> first = font;
    SetHeaderFont(list, font, false, 1, 0, 0);
    EXPECT_TRUE(first.expired()) << "the earlier font is released";
    EXPECT_EQ(font->weight, 400);
    EXPECT_TRUE(list.headerFont().italic);
    EXPECT_FALSE(list.headerFont().bold);

    ReleaseHeaderFont(font);
    EXPECT_FALSE(font);
    ReleaseHeaderFont(font); // nothing held: nothing happens
}

// The line ends of a saved script and the catalogue dispatcher's numbers without action.
#include "Modules/CodellePad/Catalogue/CatalogueActions.h"
#include "Modules/CodellePad/ModCodelle.h"
#include "Modules/CodellePad/ModConvert.h"
#include "Modules/CodellePad/frmTagScript.h"

#include <gtest/gtest.h>

namespace zova::scrpad {

TEST(ConvertLineEnds, KeepsOrDropsOneKindOfLineEnd) {
    struct Case {
        int32_t format;
        String expected;
    };
    const String text = u"h\r\na\r\n\r\nb\rc\n";
    for (const auto& c : {Case{1, text}, Case{2, u"h\na\n\nbc\n"}, Case{3, u"h\ra\r\rb\rc"},
                          Case{0, text}, Case{7, text}, Case{-1, text}}) {
        EXPECT_EQ(ConvertLineEnds(text, c.format), c.expected) << c.format;
        EXPECT_EQ(ConvertLineEnds(u"", c.format), u"");
    }
}

// Numbers outside the table and rows without an action return at once: no dialog is
// loaded to run them.
TEST(DispatchScriptTag, NumbersWithoutActionDoNothing) {
    for (int32_t n : {-1, 0, 397, 1081, 457, 458, 614, 808, 411, 872, 923, 956, 1036})
        EXPECT_NO_THROW(DispatchScriptTag(n)) << n;
    EXPECT_FALSE(forms::SingleInstance<frmTagScript>::exists());
}

TEST(DispatchScriptTag, TableRowsAreIndexedByNumber) {
    const auto& table = catalogueTable();
    EXPECT_EQ(table.size(), 683u);
    const CatalogueRow& response = table[819 - firstCatalogueNumber];
    ASSERT_TRUE(response.action);
    EXPECT_EQ(response.action->control, HostedLanguage::ZoAsp1);
    EXPECT_EQ(response.action->member, 0x60030036);
    EXPECT_FALSE(table[808 - firstCatalogueNumber].action);
    EXPECT_EQ(table[455 - firstCatalogueNumber].action->member, 0x600300B8);
}

} // namespace zova::scrpad

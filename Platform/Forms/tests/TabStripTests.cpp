#include "Platform/Forms/Form.h"
#include "Platform/Forms/TabStrip.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

TEST(TabStrip, TabsCaptionsAndClick) {
    static const FormDesign d{
        .name = "frmTabStripTest",
        .caption = u"Tabs",
        .controls = {{make<TabStrip>,
                      "TabStrip1",
                      "",
                      {120, 120, 3000, 1200},
                      u"",
                      {{u"Tab", u"JavaScript"}, {u"Tab", u"Second"}}}},
        .french = {{.control = "TabStrip1", .caption = u"Deuxième", .tab = 2}},
    };
    auto form = std::make_shared<Form>(d);
    auto& strip = dynamic_cast<TabStrip&>(*form->findControl("TabStrip1"));
    int clicks = 0;
    strip.onClick = [&] { ++clicks; };
    EXPECT_EQ(readPropertyPath(strip, "Tabs.Count").toLong(), 2);
    EXPECT_EQ(readPropertyPath(strip, "SelectedItem.Index").toLong(), 1); // the first tab
    // The caller sets the first tab's caption; French captions count tabs from 1.
    strip.tab(Variant(int32_t(1))).setCaption(u"JavaScript 1.1");
    form->applyFrenchCaptions();
    EXPECT_EQ(readPropertyPath(strip, "Tabs(1).Caption").toString(), u"JavaScript 1.1");
    EXPECT_EQ(readPropertyPath(strip, "Tabs(2).Caption").toString(), u"Deuxième");

    strip.switchTab(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(strip.tab(Variant(int32_t(2))).selected());
    strip.switchTab(1);                                    // already there
    strip.setSelectedItem(strip.tab(Variant(int32_t(1)))); // the program's choice clicks too
    EXPECT_EQ(clicks, 2);
    EXPECT_THROW(strip.switchTab(2), AuthorError);
    try {
        readPropertyPath(strip, "Tabs(0).Caption");
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 35600);
    }
    strip.removeTab(Variant(int32_t(1)));
    EXPECT_EQ(strip.selectedItem()->caption(), u"Deuxième");
}

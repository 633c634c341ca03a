#include "Platform/Forms/Form.h"
#include "Platform/Forms/SSTab.h"
#include "Platform/Forms/StaticControls.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

TEST(SSTab, PagesCaptionsAndClickWithThePreviousPage) {
    static const FormDesign d{
        .name = "frmSSTabTest",
        .caption = u"Pages",
        .controls =
            {{make<SSTab>,
              "SSTab1",
              "",
              {120, 120, 6615, 4575},
              u"",
              {{u"Tabs", int16_t(2)}, {u"TabCaption", u"External Link|Internal Link"}}},
             {make<PictureBox>, "PicInternal", "SSTab1", {120, 360, 6375, 4095}, u"", {}, -1, 1}},
        .french = {{.control = "SSTab1", .caption = u"Lien Externe", .tab = 0},
                   {.control = "SSTab1", .caption = u"Lien Interne", .tab = 1}},
    };
    auto form = std::make_shared<Form>(d);
    auto& pages = dynamic_cast<SSTab&>(*form->findControl("SSTab1"));
    EXPECT_EQ(form->findControl("PicInternal")->container(), &pages);
    EXPECT_EQ(form->findControl("PicInternal")->page(), 1);
    std::vector<int16_t> previous;
    pages.onClick = [&](int16_t p) { previous.push_back(p); };
    EXPECT_EQ(pages.tab(), 0);
    EXPECT_EQ(readPropertyPath(pages, "TabCaption(1)").toString(), u"Internal Link");
    form->applyFrenchCaptions();
    EXPECT_EQ(pages.tabCaption(0), u"Lien Externe");

    pages.setTab(1); // from the program
    pages.setTab(1); // no change, no click
    pages.switchTab(0);
    EXPECT_EQ(previous, (std::vector<int16_t>{0, 1}));
    try {
        pages.setTab(2);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 380);
    }
    pages.setTabEnabled(1, false);
    EXPECT_THROW(pages.switchTab(1), AuthorError); // an unavailable page takes no click
    EXPECT_THROW(pages.switchTab(5), AuthorError);
    EXPECT_EQ(pages.tab(), 0);
    EXPECT_EQ(readPropertyPath(pages, "Tabs").toLong(), 2);
}

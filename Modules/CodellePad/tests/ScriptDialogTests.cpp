// The line ends of a saved script and the catalogue dispatcher's numbers without action.
#include "Modules/CodellePad/Catalogue/CatalogueActions.h"
#include "Modules/CodellePad/ModCodelle.h"
#include "Modules/CodellePad/ModConvert.h"
#include "Modules/CodellePad/ZoScrPad.h"
#include "Modules/CodellePad/frmTagScript.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/TextDocument.h"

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

namespace zova::scrpad {

// A catalogue number runs the hosted JavaScript control's for-loop wizard, which writes
// into the script box; the focus comes back to the box and Insert carries the loop into
// the document.
TEST(DispatchScriptTag, ForWizardWritesIntoTheScriptBox) {
    forms::ScriptedPresenter presenter;
    std::vector<std::string> failures;
    presenter.setFailureHook([&](const std::string& f) { failures.push_back(f); });
    forms::PresenterScope scope{presenter};
    auto pad = std::make_shared<ZoScrPad>();
    pad->initProperties();
    auto doc = std::make_shared<forms::TextDocument>();
    Args document{Variant(ObjectRef(doc))};
    pad->invoke(pad->memberId(u"HtmlDocument"), MemberKind::PropertyPutRef, document);
    String box;
    std::string focus;
    presenter.author("frmTagScript")
        .run([](forms::Form&) { DispatchScriptTag(455); })
        .run([&](forms::Form& f) {
            box = static_cast<frmTagScript&>(f).ScriptText->text();
            focus = f.activeControl() ? f.activeControl()->name() : "";
        })
        .click("cmdOk");
    presenter.author("frmJscFor")
        .set("CIniExp", u"i = 0")
        .set("CCondition", u"i < 3")
        .set("CUptExp", u"i++")
        .click("cmdOk");
    Args none;
    pad->invoke(ZoScrPad::idCreateScript, MemberKind::Method, none);
    presenter.check();
    EXPECT_TRUE(failures.empty());
    EXPECT_NE(box.find(u"for (i = 0 ; i < 3 ; i++) {"), String::npos) << toUtf8(box);
    EXPECT_EQ(focus, "ScriptText");
    EXPECT_NE(doc->model().text().find(u"Html 2.0 browsers\r\n" + box + u"\r\n"), String::npos);
    EXPECT_FALSE(forms::SingleInstance<frmTagScript>::exists());
}

} // namespace zova::scrpad

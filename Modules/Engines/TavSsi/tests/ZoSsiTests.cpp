// The control in its container: the insertion routine, the snapshot it hands back and
// the settings its dialogs share.
#include "SsiTestSupport.h"

#include "Modules/Common/ControlSettings.h"

using namespace zova;
using namespace zova::ssi;
using namespace zova::ssi::testing;

namespace {

using Fixture = SsiFixture;

// The wizard reads the whole snapshot (Text, SelStart, SelLength, SelText) before it writes
// SelText once. With "abcdef", start 1 and length 3, the directive follows "abcd". The caret then
// moves to 4 + 15 = 19, where 15 is the length of "<!--#break-->\r\n".
TEST_F(Fixture, InsertionReadsTheSnapshotThenWritesAfterTheSelection) {
    doc->setUp(u"abcdef", 1, 3);
    call(u"SsiBreak");
    EXPECT_EQ(doc->log, (std::vector<std::string>{"get Text", "get SelStart", "get SelLength",
                                                  "get SelText", "put SelText"}));
    EXPECT_EQ(text(), u"abcd<!--#break-->\r\nef");
    EXPECT_EQ(doc->model().selStart(), 19);
    ASSERT_EQ(events->events.size(), 1u);
    EXPECT_EQ(events->events[0].first, "ssiTagInsert");
    // The event carries the tag code and the snapshot taken before the write: old text, start and
    // length.
    EXPECT_EQ(events->events[0].second,
              (Args{Variant(int32_t(ssiStBreak)), Variant(String(u"abcdef")), Variant(int32_t(1)),
                    Variant(int32_t(3))}));
}

// Values a handler assigns to the event arguments become the stored snapshot, while the length it
// left alone stays 1. The next insertion replaces the snapshot with the document's text as it was
// then.
TEST_F(Fixture, AHandlerThatAssignsTheSnapshotChangesItUntilTheNextInsertion) {
    events->handler = [](Args& a) {
        a[1] = Variant(String(u"mine"));
        a[2] = Variant(int32_t(7));
    };
    doc->setUp(u"x", 0, 1);
    call(u"SsiBreak");
    EXPECT_EQ(ssi->oldHtmlState().OldHtmlText, u"mine");
    EXPECT_EQ(ssi->oldHtmlState().OldHtmlSelStart, 7);
    EXPECT_EQ(ssi->oldHtmlState().OldHtmlSelLength, 1);
    events->handler = nullptr;
    call(u"SsiBreak");
    EXPECT_EQ(ssi->oldHtmlState().OldHtmlText, u"x<!--#break-->\r\n");
}

// The language is kept per thread, so the value assigned last wins whichever control set it. The
// first dialog shows English because `other` assigned 2 after ssi assigned 1. Both dialogs are
// cancelled, so no event is raised.
TEST_F(Fixture, TheDialogsShowTheLanguageAssignedLastInTheThread) {
    auto other = newControl();
    set(u"Language", int32_t(1));
    putProperty(other, u"Language", int32_t(2));
    author.author("frmSsiEcho").print("cmdOk.Caption").click("cmdCancel");
    call(u"SsiEcho");
    set(u"Language", int32_t(1));
    author.author("frmSsiEcho").print("cmdOk.Caption").click("cmdCancel");
    callMethod(other, u"SsiEcho");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "form frmSsiEcho", "frmSsiEcho.cmdOk.Caption = \"&Insert\"",
                         "form frmSsiEcho", "frmSsiEcho.cmdOk.Caption = \"&Ins\u00E9rer\""}));
    EXPECT_TRUE(events->events.empty());
}

// RegistryKey is stored in the shared controlSettings, and the site is told the property name and
// its dispatch id.
TEST_F(Fixture, RegistryKeyIsStoredAndReportedOnly) {
    set(u"RegistryKey", String(u"App"));
    EXPECT_EQ(controlSettings().RegistryKey, u"App");
    EXPECT_EQ(site->changes.back(), (std::pair<std::string, int32_t>{"RegistryKey", 0x68030033}));
}

// Checks all 20 registered form designs, not only those the tests open.
TEST_F(Fixture, EveryDialogCaptionBeginsWithTheDialect) {
    for (const auto* design : forms::registeredForms()) {
        EXPECT_TRUE(design->caption.starts_with(u"SSI+ : ")) << design->name;
    }
    EXPECT_EQ(forms::registeredForms().size(), 20u);
}

} // namespace

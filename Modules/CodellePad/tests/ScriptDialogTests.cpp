// The line ends of a saved script, the catalogue dispatcher's numbers without action and
// the mouse pointer on the ways out of the script pad.
#include "Modules/CodellePad/Catalogue/CatalogueActions.h"
#include "Modules/CodellePad/ModCodelle.h"
#include "Modules/CodellePad/ModConvert.h"
#include "Modules/CodellePad/ZoScrPad.h"
#include "Modules/CodellePad/frmTagScript.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/TextDocument.h"

#include "Platform/Outside/OutsideTrace.h"

#include <algorithm>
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

// 683 rows: 611 plain actions, 20 suffix rows of 8 families, and the numbers that run
// nothing.
TEST(DispatchScriptTag, TableRowsAreIndexedByNumber) {
    const auto& table = catalogueTable();
    ASSERT_EQ(table.size(), 683u);
    std::vector<int32_t> empty;
    int plain = 0, suffixed = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].action)
            ++plain;
        else if (table[i].suffixAction)
            ++suffixed;
        else
            empty.push_back(static_cast<int32_t>(i) + firstCatalogueNumber);
    }
    EXPECT_EQ(plain, 611);
    EXPECT_EQ(suffixed, 20);
    std::vector<int32_t> expected{411, 412, 420, 457, 458, 472, 489,  501,  540,
                                  542, 544, 614, 808, 872, 976, 1012, 1029, 1036};
    for (int32_t n = 923; n <= 956; ++n)
        expected.push_back(n);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(empty, expected);
    struct Case {
        int32_t number;
        HostedLanguage control;
        int32_t member;
        std::optional<int32_t> argument;
    };
    for (const auto& c : {Case{398, HostedLanguage::ZoNetNav1, 0x6003008E, {}},
                          Case{400, HostedLanguage::ZoJScript1, 0x60030161, 0},
                          Case{455, HostedLanguage::ZoJScript1, 0x600300B8, {}},
                          Case{521, HostedLanguage::ZoJScript1, 0x60030161, 5},
                          Case{640, HostedLanguage::ZoVbs1, 0x600300D9, {}},
                          Case{819, HostedLanguage::ZoAsp1, 0x60030036, {}},
                          Case{896, HostedLanguage::ZoHom1, 0x60030051, {}},
                          Case{909, HostedLanguage::ZoHom1, 0x60030051, {}},
                          Case{1080, HostedLanguage::ZoNetNav1, 0x60030017, {}}}) {
        const CatalogueRow& row = table[static_cast<size_t>(c.number - firstCatalogueNumber)];
        ASSERT_TRUE(row.action) << c.number;
        EXPECT_EQ(row.action->control, c.control) << c.number;
        EXPECT_EQ(row.action->member, c.member) << c.number;
        EXPECT_EQ(row.action->argument, c.argument) << c.number;
    }
    EXPECT_EQ(table[673 - firstCatalogueNumber].suffixAction,
              table[675 - firstCatalogueNumber].suffixAction);
    EXPECT_EQ(table[722 - firstCatalogueNumber].suffix, u"Rev");
}

// The suffix chooses the member of its family; the focus goes back to the script box
// after each action.
TEST(DispatchScriptTag, SuffixRowsReachTheMembersOfTheirFamily) {
    forms::ScriptedPresenter presenter;
    forms::PresenterScope scope{presenter};
    std::vector<int32_t> calls;
    outside::setTraceHook([&](const std::string& cls, int32_t id, MemberKind kind, const Args&) {
        if (cls == "ZoVbs" && kind == MemberKind::Method)
            calls.push_back(id);
    });
    auto pad = std::make_shared<ZoScrPad>();
    pad->initProperties();
    Args document{Variant(ObjectRef(std::make_shared<forms::TextDocument>()))};
    pad->invoke(pad->memberId(u"HtmlDocument"), MemberKind::PropertyPutRef, document);
    std::string focus;
    presenter.author("frmTagScript")
        .run([&](forms::Form& f) {
            f.findControl("CLanguage")->setFocus();
            for (int32_t n : {673, 674, 675, 722, 779})
                DispatchScriptTag(n);
            focus = f.activeControl()->name();
        })
        .click("cmdCancel");
    Args none;
    pad->invoke(ZoScrPad::idCreateScript, MemberKind::Method, none);
    outside::setTraceHook(nullptr);
    EXPECT_EQ(calls,
              (std::vector<int32_t>{0x600300FF, 0x60030100, 0x60030101, 0x60030143, 0x60030151}));
    EXPECT_EQ(focus, "ScriptText");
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

namespace zova::scrpad {

// The pointer is the default again right after the source-link button, also when the link
// builder shows no dialog to put it back, and after a call that fails before the dialog is
// shown; the failed call's dialog is let go.
TEST(ScriptPadPointer, DefaultAgainOnEveryWayOut) {
    forms::ScriptedPresenter presenter;
    forms::PresenterScope scope{presenter};
    auto pad = std::make_shared<ZoScrPad>();
    pad->initProperties();
    auto doc = std::make_shared<forms::TextDocument>();
    Args document{Variant(ObjectRef(doc))};
    pad->invoke(pad->memberId(u"HtmlDocument"), MemberKind::PropertyPutRef, document);
    int16_t afterSourceLink = -1;
    presenter.author("frmTagScript")
        .click("cmdSrc")
        .run([&](forms::Form&) { afterSourceLink = forms::Screen::mousePointer(); })
        .click("cmdCancel");
    Args none;
    pad->invoke(ZoScrPad::idCreateScript, MemberKind::Method, none);
    EXPECT_EQ(afterSourceLink, forms::vbDefault);
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);

    Args unconvertible{Variant(ObjectRef(doc))};
    EXPECT_THROW(pad->invoke(ZoScrPad::idCreateScript, MemberKind::Method, unconvertible),
                 AutomationError);
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
    EXPECT_FALSE(forms::SingleInstance<frmTagScript>::exists());
    presenter.check();
}

} // namespace zova::scrpad

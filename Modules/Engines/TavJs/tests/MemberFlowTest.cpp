/*
 * Tests the member flow. classifySelection sorts the selection with a name rule. memberObject
 * takes the object from the selection or from the dialog's answer. memberText wraps that object
 * between a prefix and the member, or gives nothing when there is no object. A second fixture
 * drives askObject through the scripted presenter, using a dialog whose box accepts any text.
 */
#include "Modules/Engines/TavJs/MemberFlow.h"
#include "Modules/Engines/TavJs/ZoJScript.h"
#include "Platform/Forms/ScriptedPresenter.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;

namespace {

// A stand-in for the name rule: letters only, the empty text passes.
bool lettersOnly(StringView s) {
    for (char16_t c : s)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

struct FlowCase {
    const char16_t* selection;
    MemberSelection how;
    const char16_t* answer; // what the dialog would give; unused when not asked
    std::optional<String> written;
};

TEST(MemberFlow, TextWrittenByCase) {
    const FlowCase cases[] = {
        {u"", MemberSelection::Empty, u"arr", u"arr.length"},
        {u"", MemberSelection::Empty, u"", std::nullopt},   // Cancel
        {u"", MemberSelection::Empty, u"  ", std::nullopt}, // only spaces
        {u"arr", MemberSelection::Passes, u"", u"arr.length"},
        {u" arr ", MemberSelection::Passes, u"", u" arr .length"},
        {u"a + b", MemberSelection::Fails, u"x", u"a + bx.length"},
        {u"a + b", MemberSelection::Fails, u"", u"a + b.length"}, // Cancel still writes
        {u"   ", MemberSelection::Passes, u"", std::nullopt},
        {u"\tarr", MemberSelection::Fails, u"", u"\tarr.length"}, // tabs are not trimmed
    };
    // Spaces are trimmed before the rule is applied, so " arr " passes, and "   " passes as the
    // empty text yet writes nothing. "\tarr" fails because tabs stay. Fails keeps the selection in
    // front of the answer even on Cancel. Empty uses the answer alone, and an empty or blank
    // answer writes nothing.
    for (const auto& c : cases) {
        const auto how = classifySelection(c.selection, lettersOnly);
        EXPECT_EQ(how, c.how) << toUtf8(c.selection);
        // Only a passing selection skips the dialog, so the answer is used in the other two cases.
        const bool asked = how != MemberSelection::Passes;
        const String object = memberObject(how, c.selection, asked ? c.answer : u"");
        EXPECT_EQ(memberText(u"", object, u".length"), c.written) << toUtf8(c.selection);
    }
}

TEST(MemberFlow, WrapperPrefixAndTrim) {
    EXPECT_EQ(memberText(u"escape(", u"s", u")"), String(u"escape(s)"));
    EXPECT_EQ(trimSpaces(u"  a b  "), StringView(u"a b"));
    EXPECT_EQ(trimSpaces(u"    "), StringView(u""));
    // trimSpaces removes spaces only, at both ends of the text.
    EXPECT_EQ(trimSpaces(u"\ta "), StringView(u"\ta"));
}

} // namespace

namespace {

// The object dialog with a box that is no variable name (Var False): every key passes and
// any text, spaces only included, enables Insert and is taken as typed.

struct ObjectDialog : ::testing::Test {
    std::vector<std::string> failures;
    forms::ScriptedPresenter p;
    forms::PresenterScope scope{p};
    std::shared_ptr<ZoJScript> ctl = std::make_shared<ZoJScript>();
    MemberParams plain{.caption = u"escape()",
                       .versionLabel = u"JavaScript",
                       .labelEnglish = u"&String:",
                       .labelFrench = u"&Chaîne:",
                       .var = false};
    ObjectDialog() {
        p.setFailureHook([this](const std::string& f) { failures.push_back(f); });
        ctl->initProperties();
    }
    // Presenter failures are gathered in failures instead of failing at once, and the list must be
    // empty when each test ends.
    ~ObjectDialog() override {
        p.check();
        EXPECT_TRUE(failures.empty()) << failures.front();
    }
};

TEST_F(ObjectDialog, WithoutVarAnyTextIsTakenAsTyped) {
    p.author("frmJscString").type("CObject", u"a b_$").click("cmdOk");
    EXPECT_EQ(askObject(*ctl, plain), u"a b_$");
    p.author("frmJscString").type("CObject", u"  ").click("cmdOk");
    EXPECT_EQ(askObject(*ctl, plain), u"  ");
    p.author("frmJscString").type("CObject", u"2abc").click("cmdOk");
    EXPECT_EQ(askObject(*ctl, plain), u"2abc");
}

// Cancel and the close box both give the empty text, which the member flow treats as no object and
// so writes nothing.
TEST_F(ObjectDialog, CancelAndTheCloseBoxGiveAnEmptyAnswer) {
    p.author("frmJscString").type("CObject", u"x").click("cmdCancel");
    EXPECT_EQ(askObject(*ctl, plain), u"");
    p.author("frmJscString").type("CObject", u"x").close();
    EXPECT_EQ(askObject(*ctl, plain), u"");
}

} // namespace

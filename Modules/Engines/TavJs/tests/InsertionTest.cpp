// The insertion routines that ask their values in the value dialogs, driven as an author
// would through the scripted presenter.
#include "Insertion.h"
#include "JscMembers.h"
#include "ZoJScript.h"

#include "Modules/Common/frmJscValue.h"
#include "Modules/Common/frmJscValues.h"

#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/TextDocument.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::jsc;
using forms::Form;

namespace {

// Records the tag (argument 0) and the text (argument 1) of each event the control raises, in
// order.
class TagSink : public EventSink {
public:
    void onEvent(const MemberInfo&, Args& args) override {
        tags.push_back(args[0].toLong());
        texts.push_back(args[1].toString());
    }
    std::vector<int32_t> tags;
    std::vector<String> texts;
};

// Each test gets a control with its properties set up, the sink connected and a text document set
// as its HTML document. The scripted presenter plays the dialog scripts queued with author(), and
// check() runs on it when the test ends.
class Insertion : public ::testing::Test {
protected:
    Insertion() : presenter(output()), scope(presenter) {
        presenter.setFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
        ctl->initProperties();
        ctl->events().connect(sink);
        Args put{Variant(ObjectRef(doc))};
        ctl->invoke(idHtmlDocument, MemberKind::PropertyPutRef, put);
    }
    ~Insertion() override { presenter.check(); }

    forms::ScriptedPresenter::Output output() {
        return {[this](const std::string& line) { lines.push_back(line); },
                [](const Variant& v) { return toUtf8(v.toString()); }};
    }
    // Replaces the whole document text and then sets the selection. For example, select(u"a 3 b",
    // 1, 3) selects " 3 ".
    void select(String text, int32_t start, int32_t length) {
        doc->model().setText(std::move(text));
        doc->model().setSelStart(start);
        doc->model().setSelLength(length);
    }
    void setLanguage(int32_t language) {
        Args put{Variant(language)};
        ctl->invoke(idLanguage, MemberKind::PropertyPut, put);
    }
    const String& text() { return doc->model().text(); }

    std::vector<std::string> lines;
    forms::ScriptedPresenter presenter;
    forms::PresenterScope scope;
    std::shared_ptr<ZoJScript> ctl = std::make_shared<ZoJScript>();
    std::shared_ptr<TagSink> sink = std::make_shared<TagSink>();
    std::shared_ptr<forms::TextDocument> doc = std::make_shared<forms::TextDocument>();
};

// A dynamic_cast to a reference throws std::bad_cast when the form is not an F, so the wrong
// dialog fails the test.
template <class F> F& as(Form& form) {
    return dynamic_cast<F&>(form);
}

} // namespace

// The selected "a" is kept in front, the tag follows with ";", and the caret lands after the
// insertion, at 3.
TEST_F(Insertion, InsertJscTagWithoutTheThirdArgumentEndsWithASemicolon) {
    select(u"a", 0, 1);
    InsertJscTag(*ctl, u"x", jscStThis);
    EXPECT_EQ(text(), u"ax;");
    EXPECT_EQ(doc->model().selStart(), 3);
    EXPECT_EQ(sink->tags, std::vector<int32_t>{jscStThis});
}

// A numeric selection becomes the argument with no dialog, so lines stays empty. The caret sits at
// 4 + 13 = 17, after "Math.abs(2.5)". The event carries the text as it was before the insertion.
TEST_F(Insertion, OneArgTakesANumericSelectionWithoutDialog) {
    select(u"y = 2.5;", 4, 3);
    InsertCallOneArg(*ctl, u"Math.abs", jscStMathAbs, u"JavaScript");
    EXPECT_EQ(text(), u"y = Math.abs(2.5);");
    EXPECT_EQ(doc->model().selStart(), 17);
    EXPECT_EQ(sink->texts, std::vector<String>{u"y = 2.5;"});
    EXPECT_TRUE(lines.empty());
}

// The non-numeric "x" is kept in front, and the dialog opens showing "0". The script selects that
// character, types "4" over it and clicks Insert, after which the dialog no longer exists.
TEST_F(Insertion, OneArgAsksForTheValueAndKeepsAnotherSelectionInFront) {
    select(u"x", 0, 1);
    presenter.author("frmJscValue")
        .run([](Form& f) {
            auto& d = as<common::frmJscValue>(f);
            EXPECT_EQ(d.caption(), u"Math.abs()");
            EXPECT_EQ(d.TabStrip1->tabs().count(), 1);
            EXPECT_EQ(d.TabStrip1->tab(int32_t(1)).caption(), u"JavaScript");
            EXPECT_EQ(d.CValue->text(), u"0");
            EXPECT_TRUE(d.cmdOk->enabled());
            EXPECT_EQ(d.Frame1->caption(), u"&Value");
            EXPECT_EQ(d.cmdOk->caption(), u"&Insert");
        })
        .select("CValue", 0, 1)
        .type("CValue", u"4")
        .click("cmdOk");
    InsertCallOneArg(*ctl, u"Math.abs", jscStMathAbs, u"JavaScript");
    EXPECT_EQ(text(), u"xMath.abs(4)");
    EXPECT_EQ(sink->tags, std::vector<int32_t>{jscStMathAbs});
    EXPECT_FALSE(forms::SingleInstance<common::frmJscValue>::exists());
}

TEST_F(Insertion, OneArgWithNoSelectionAndInsertAtOnceWritesZero) {
    presenter.author("frmJscValue").click("cmdOk");
    InsertCallOneArg(*ctl, u"Math.abs", jscStMathAbs, u"JavaScript");
    EXPECT_EQ(text(), u"Math.abs(0)");
}

// Neither "inf", "nan" nor the two hex spellings count as numbers. Each is kept in front, and the
// dialog's 0 becomes the argument.
TEST_F(Insertion, OneArgTakesNoTextThatOnlyLooksLikeANumber) {
    for (const char16_t* selection : {u"inf", u"nan", u"0x1F", u"&H1F"}) {
        select(selection, 0, static_cast<int32_t>(StringView(selection).size()));
        presenter.author("frmJscValue").click("cmdOk");
        InsertCallOneArg(*ctl, u"Math.abs", jscStMathAbs, u"JavaScript");
        EXPECT_EQ(text(), String(selection) + u"Math.abs(0)");
    }
}

// Only the first insertion raises an event and records "first" as OldHtmlText. Cancelling one
// dialog and closing the other leave the text, the tags and that record unchanged, and both
// dialogs are gone afterwards.
TEST_F(Insertion, CancelAndTheCloseBoxWriteNothing) {
    select(u"first", 0, 0);
    InsertJscTag(*ctl, u" + ", jscStAddition, true);
    select(u"x", 0, 1);
    presenter.author("frmJscValue").type("CValue", u"5").click("cmdCancel");
    InsertCallOneArg(*ctl, u"Math.abs", jscStMathAbs, u"JavaScript");
    presenter.author("frmJscValues").close();
    InsertCallTwoArgs(*ctl, u"Math.max", jscStMathMax, u"JavaScript");
    EXPECT_EQ(text(), u"x");
    EXPECT_EQ(sink->tags, std::vector<int32_t>{jscStAddition});
    EXPECT_EQ(ctl->oldHtmlState().OldHtmlText, u"first");
    EXPECT_FALSE(forms::SingleInstance<common::frmJscValue>::exists());
    EXPECT_FALSE(forms::SingleInstance<common::frmJscValues>::exists());
}

// The numeric " 3 " fills CValue(0), locked with its spinner disabled, so typing "9" there changes
// nothing. The call keeps the selection's blanks, " 3 ", and sits between the "a" and "b" around
// it.
TEST_F(Insertion, TwoArgsLocksANumericSelectionAsTheFirstValue) {
    select(u"a 3 b", 1, 3);
    presenter.author("frmJscValues")
        .run([](Form& f) {
            auto& d = as<common::frmJscValues>(f);
            EXPECT_EQ(d.caption(), u"Math.max()");
            EXPECT_EQ(d.CValue(0).text(), u"3");
            EXPECT_TRUE(d.CValue(0).locked());
            EXPECT_FALSE(d.UpDown1->enabled());
            EXPECT_TRUE(d.UpDown2->enabled());
        })
        .type("CValue(0)", u"9")
        .select("CValue(1)", 0, 1)
        .type("CValue(1)", u"7")
        .click("cmdOk");
    InsertCallTwoArgs(*ctl, u"Math.max", jscStMathMax, u"JavaScript");
    EXPECT_EQ(text(), u"aMath.max( 3 ,7)b");
    EXPECT_EQ(sink->tags, std::vector<int32_t>{jscStMathMax});
}

TEST_F(Insertion, TwoArgsWithNoSelectionAndInsertAtOnce) {
    presenter.author("frmJscValues").click("cmdOk");
    InsertCallTwoArgs(*ctl, u"Math.max", jscStMathMax, u"JavaScript 1.1");
    EXPECT_EQ(text(), u"Math.max(0,0)");
}

// The text selection "v" stays in front. Only the first value is typed, and the second keeps its
// default 0.
TEST_F(Insertion, TwoArgsKeepsATextSelectionInFront) {
    select(u"v", 0, 1);
    presenter.author("frmJscValues")
        .select("CValue(0)", 0, 1)
        .type("CValue(0)", u"12")
        .click("cmdOk");
    InsertCallTwoArgs(*ctl, u"Math.atan2", jscStMathAtan2, u"JavaScript");
    EXPECT_EQ(text(), u"vMath.atan2(12,0)");
}

// Emptying a box puts "0" back and keeps Insert enabled. Spinning down from 0 leaves 0, and
// spinning up from 20000 gives 15000. CanUnload must be set before unload() ends the single
// instance.
TEST(ValueDialogs, EmptiedBoxesTurnBackToZeroAndTheSpinnersStayInRange) {
    forms::ScriptedPresenter presenter;
    forms::PresenterScope scope(presenter);
    auto dialog = forms::SingleInstance<common::frmJscValues>::get();
    auto& d = *dialog;
    d.CValue(1).setSelStart(0);
    d.CValue(1).setSelLength(1);
    d.CValue(1).setSelText(u"");
    EXPECT_EQ(d.CValue(1).text(), u"0");
    EXPECT_TRUE(d.cmdOk->enabled());
    d.UpDown1->spin(false);
    EXPECT_EQ(d.CValue(0).text(), u"0");
    d.UpDown1->spin(true);
    EXPECT_EQ(d.CValue(0).text(), u"1");
    d.CValue(0).setText(u"20000");
    d.UpDown1->spin(true);
    EXPECT_EQ(d.CValue(0).text(), u"15000");
    d.CanUnload = true;
    d.unload();
    EXPECT_FALSE(forms::SingleInstance<common::frmJscValues>::exists());
}

// Language 1 gives French captions in both value dialogs, and setting 7 afterwards brings back
// English.
TEST_F(Insertion, FrenchCaptionsFollowTheLanguageOfTheSettings) {
    setLanguage(1);
    presenter.author("frmJscValue")
        .run([](Form& f) {
            auto& d = as<common::frmJscValue>(f);
            EXPECT_EQ(d.Frame1->caption(), u"&Valeur");
            EXPECT_EQ(d.cmdOk->caption(), u"&Ins\u00E9rer");
            EXPECT_EQ(d.cmdCancel->caption(), u"&Annuler");
        })
        .click("cmdCancel");
    InsertCallOneArg(*ctl, u"Math.abs", jscStMathAbs, u"JavaScript");
    presenter.author("frmJscValues")
        .run([](Form& f) { EXPECT_EQ(as<common::frmJscValues>(f).Frame1->caption(), u"&Valeurs"); })
        .click("cmdCancel");
    InsertCallTwoArgs(*ctl, u"Math.max", jscStMathMax, u"JavaScript");
    setLanguage(7);
    presenter.author("frmJscValue")
        .run([](Form& f) { EXPECT_EQ(as<common::frmJscValue>(f).Frame1->caption(), u"&Value"); })
        .click("cmdCancel");
    InsertCallOneArg(*ctl, u"Math.abs", jscStMathAbs, u"JavaScript");
}

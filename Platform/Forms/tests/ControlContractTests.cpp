// The events each kind of control raises, as the dialogs' handlers rely on them.
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/StandardControls.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

const FormDesign& contractDesign() {
    static const FormDesign d{
        "frmContract",
        u"Contract",
        4000,
        3000,
        {
            {make<Frame>, "Frame1", "", {120, 120, 3000, 2000}, u"&Frame"},
            {make<TextBox>, "CText", "Frame1", {120, 240, 1000, 315}},
            {make<TextBox>, "CMulti", "", {120, 240, 1000, 315}, u"", {{u"MultiLine", true}}},
            {make<ComboBox>,
             "CCombo",
             "Frame1",
             {120, 600, 1000, 315},
             u"",
             {{u"Sorted", true},
              {u"List", u"VBScript"},
              {u"List", u"JavaScript"},
              {u"List", u"JScript"}}},
            {make<ComboBox>,
             "CList",
             "",
             {120, 600, 1000, 315},
             u"",
             {{u"Style", int16_t(2)}, {u"List", u"ON"}, {u"List", u"OFF"}}},
            {make<ListBox>,
             "LItems",
             "",
             {120, 600, 1000, 315},
             u"",
             {{u"List", u"a"}, {u"List", u"b"}}},
            {make<OptionButton>, "CRunAt", "Frame1", {120, 900, 600, 255}, u"Se&rver", {}, 0},
            {make<OptionButton>,
             "CRunAt",
             "Frame1",
             {720, 900, 600, 255},
             u"Clie&nt",
             {{u"Value", true}},
             1},
            {make<CheckBox>, "CElse", "", {120, 1200, 600, 255}, u"&Else"},
            {make<Label>, "Label1", "", {120, 2100, 600, 255}, u"&Label"},
            {make<PictureBox>, "Picture1", "", {120, 1800, 600, 255}},
            {make<CommandButton>,
             "cmdOk",
             "",
             {120, 2400, 1095, 300},
             u"&Insert",
             {{u"Default", true}}},
            {make<CommandButton>,
             "cmdCancel",
             "",
             {1320, 2400, 1095, 300},
             u"&Cancel",
             {{u"Cancel", true}}},
        },
    };
    return d;
}

class frmContract : public Form {
public:
    frmContract() : Form(contractDesign()) {
        auto log = [this](std::string what) { return [this, what] { events.push_back(what); }; };
        CText.wire().onChange = log("CText_Change");
        CText.wire().onKeyPress = [this](int16_t& k) {
            events.push_back("CText_KeyPress(" + std::to_string(k) + ")");
            if (k == ' ')
                k = 0;
        };
        CText.wire().onKeyDown = [this](int16_t& k, int16_t) {
            events.push_back("CText_KeyDown(" + std::to_string(k) + ")");
        };
        CCombo.wire().onChange = log("CCombo_Change");
        CCombo.wire().onClick = log("CCombo_Click");
        CList.wire().onClick = log("CList_Click");
        LItems.wire().onClick = log("LItems_Click");
        LItems.wire().onDblClick = log("LItems_DblClick");
        for (auto* o : CRunAt.wire())
            o->onClick = [this, o] {
                events.push_back("CRunAt_Click(" + std::to_string(o->index()) + ")");
            };
        CElse.wire().onClick = log("CElse_Click");
        cmdOk.wire().onClick = log("cmdOk_Click");
        cmdCancel.wire().onClick = log("cmdCancel_Click");
    }
    void Form_Load() override { events.push_back("Form_Load"); }

    std::vector<std::string> events;
    Ctl<Frame> Frame1{this, "Frame1"};
    Ctl<TextBox> CText{this, "CText"};
    Ctl<TextBox> CMulti{this, "CMulti"};
    Ctl<ComboBox> CCombo{this, "CCombo"};
    Ctl<ComboBox> CList{this, "CList"};
    Ctl<ListBox> LItems{this, "LItems"};
    CtlArray<OptionButton> CRunAt{this, "CRunAt"};
    Ctl<CheckBox> CElse{this, "CElse"};
    Ctl<Label> Label1{this, "Label1"};
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
    Ctl<CommandButton> cmdCancel{this, "cmdCancel"};
};

const FormRegistration registration(contractDesign());

struct Contract : ::testing::Test {
    std::shared_ptr<frmContract> f = std::make_shared<frmContract>();
    std::vector<std::string>& ev = f->events;
    // Runs the action as an author would, on the shown form.
    void author(AuthorAction a) {
        f->ensureLoaded();
        ev.clear();
        performAction(*f, a, {});
    }
};

using K = AuthorAction::Kind;

TEST_F(Contract, LoadRunsAtTheFirstAccessToAControl) {
    EXPECT_TRUE(f->events.empty());
    f->CText->setText(u"x");
    EXPECT_EQ(ev, (std::vector<std::string>{"Form_Load", "CText_Change"}));
}

TEST_F(Contract, TextAssignmentRaisesChangeEveryTimeEvenInsideChange) {
    f->ensureLoaded();
    int depth = 0;
    f->CText.wire().onChange = [&] {
        ev.push_back("Change:" + toUtf8(f->CText->text()));
        if (depth++ == 0)
            f->CText->setText(u"inner"); // a handler that corrects its own box
    };
    ev.clear();
    f->CText->setText(u"same");
    f->CText->setText(u"same");
    EXPECT_EQ(ev, (std::vector<std::string>{"Change:same", "Change:inner", "Change:same"}));
}

TEST_F(Contract, TypingGoesThroughKeyPressAndAZeroedKeyIsDiscarded) {
    author({K::Type, "CText", {Variant(String(u"a bé"))}});
    EXPECT_EQ(f->CText->text(), u"abé");
    EXPECT_EQ(ev,
              (std::vector<std::string>{"CText_KeyPress(97)", "CText_Change", "CText_KeyPress(32)",
                                        "CText_KeyPress(98)", "CText_Change", "CText_KeyPress(233)",
                                        "CText_Change"}));
    EXPECT_EQ(f->CText->selStart(), 3);
    EXPECT_EQ(f->activeControl(), &*f->CText);
}

TEST_F(Contract, KeyPressCodesFollowTheEightBitCodePage) {
    f->ensureLoaded();
    std::vector<int16_t> codes;
    f->CText.wire().onKeyPress = [&](int16_t& k) {
        codes.push_back(k);
        if (k == 128)
            k = 'E'; // a handler may replace the key
    };
    f->CText->typeChar(u'\u20AC'); // the euro sign is 128 in the code page
    f->CText->typeChar(u'\u0416'); // not in the code page
    EXPECT_EQ(codes, (std::vector<int16_t>{128, '?'}));
    EXPECT_EQ(f->CText->text(), u"E\u0416");
}

TEST_F(Contract, LockedAndMaxLengthStopTypingButNotTheProgram) {
    f->ensureLoaded();
    f->CText->setMaxLength(3);
    f->CText->setLocked(true);
    author({K::Type, "CText", {Variant(String(u"ab"))}});
    EXPECT_EQ(f->CText->text(), u"");
    EXPECT_EQ(ev, (std::vector<std::string>{"CText_KeyPress(97)", "CText_KeyPress(98)"}));
    f->CText->setLocked(false);
    author({K::Type, "CText", {Variant(String(u"abcd"))}});
    EXPECT_EQ(f->CText->text(), u"abc");
    f->CText->setLocked(true);
    f->CText->setText(u"xy");
    EXPECT_EQ(f->CText->text(), u"xy");
}

TEST_F(Contract, KeysGoThroughKeyDownAndEditTheText) {
    f->ensureLoaded();
    f->CText->setText(u"abc");
    f->CText->setSelStart(1);
    author({K::Key, "CText", {Variant(vbKeyDelete)}});
    EXPECT_EQ(f->CText->text(), u"ac");
    EXPECT_EQ(ev, (std::vector<std::string>{"CText_KeyDown(46)", "CText_Change"}));
    author({K::Key, "CText", {Variant(vbKeyBack)}});
    EXPECT_EQ(f->CText->text(), u"c");
    EXPECT_EQ(ev,
              (std::vector<std::string>{"CText_KeyDown(8)", "CText_KeyPress(8)", "CText_Change"}));
    author({K::Key, "CText", {Variant(vbKeyEnd)}});
    EXPECT_EQ(f->CText->selStart(), 1);
}

TEST_F(Contract, EnterAndEscapePressTheDefaultAndCancelButtons) {
    author({K::Key, "CText", {Variant(vbKeyReturn)}});
    EXPECT_EQ(ev, (std::vector<std::string>{"cmdOk_Click"}));
    author({K::Type, "CMulti", {Variant(String(u"a\r\nb"))}});
    EXPECT_EQ(ev, (std::vector<std::string>{"cmdOk_Click"})) << "the default button takes Enter";
    f->cmdOk->setDefault(false);
    f->CMulti->setText(u"");
    author({K::Type, "CMulti", {Variant(String(u"a\r\nb"))}});
    EXPECT_EQ(f->CMulti->text(), u"a\r\nb");
    author({K::Key, "CText", {Variant(vbKeyEscape)}});
    EXPECT_EQ(ev, (std::vector<std::string>{"cmdCancel_Click"}));
}

TEST_F(Contract, ComboKeepsItsItemsSortedAsTheToolkitDoes) {
    f->ensureLoaded();
    f->CCombo->addItem(u"javascript1.1");
    f->CCombo->addItem(u"Apple");
    std::vector<String> items;
    for (int32_t i = 0; i < f->CCombo->listCount(); ++i)
        items.push_back(f->CCombo->list(i));
    EXPECT_EQ(items, (std::vector<String>{u"Apple", u"JavaScript", u"javascript1.1", u"JScript",
                                          u"VBScript"}));
    EXPECT_EQ(f->CCombo->newIndex(), 0);
    EXPECT_EQ(f->CCombo->list(99), u"") << "reading past the end gives an empty text";
}

TEST_F(Contract, ComboEvents) {
    f->ensureLoaded();
    ev.clear();
    f->CCombo->setListIndex(1);
    EXPECT_EQ(ev, (std::vector<std::string>{"CCombo_Click"})) << "ListIndex raises Click only";
    EXPECT_EQ(f->CCombo->text(), u"JScript");
    ev.clear();
    f->CCombo->setText(u"vbscript");
    EXPECT_EQ(ev, (std::vector<std::string>{"CCombo_Change"})) << "Text raises Change only";
    EXPECT_EQ(f->CCombo->listIndex(), 2);
    author({K::Pick, "CCombo", {Variant(String(u"JavaScript"))}});
    EXPECT_EQ(ev, (std::vector<std::string>{"CCombo_Click"}))
        << "choosing an item raises Click only";
    EXPECT_EQ(f->CCombo->text(), u"JavaScript");
    author({K::Type, "CCombo", {Variant(String(u"x"))}});
    EXPECT_EQ(f->CCombo->text(), u"xJavaScript");
    EXPECT_EQ(f->CCombo->listIndex(), -1);
    EXPECT_THROW(f->CCombo->setListIndex(3), AutomationError);
    EXPECT_THROW(author({K::Pick, "CCombo", {Variant(String(u"Perl"))}}), AuthorError);
}

TEST_F(Contract, DropDownListTakesNoTyping) {
    author({K::Pick, "CList", {Variant(int32_t(1))}});
    EXPECT_EQ(f->CList->text(), u"OFF");
    EXPECT_EQ(ev, (std::vector<std::string>{"CList_Click"}));
    author({K::Type, "CList", {Variant(String(u"z"))}});
    EXPECT_EQ(f->CList->text(), u"OFF");
    try {
        f->CList->setText(u"maybe");
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 383);
    }
    f->CList->removeItem(1);
    EXPECT_EQ(f->CList->listIndex(), -1);
    EXPECT_EQ(f->CList->text(), u"");
}

TEST_F(Contract, ListBoxClickAndDoubleClick) {
    author({K::Pick, "LItems", {Variant(String(u"b"))}});
    EXPECT_EQ(ev, (std::vector<std::string>{"LItems_Click"}));
    EXPECT_EQ(f->LItems->text(), u"b");
    author({K::DblClick, "LItems", {}});
    EXPECT_EQ(ev, (std::vector<std::string>{"LItems_DblClick"}));
    ev.clear();
    f->LItems->setListIndex(0);
    EXPECT_EQ(ev, (std::vector<std::string>{"LItems_Click"}));
}

TEST_F(Contract, OptionButtonsOfOneContainerExcludeEachOther) {
    author({K::Option, "CRunAt(0)", {}});
    EXPECT_EQ(ev, (std::vector<std::string>{"CRunAt_Click(0)"}));
    EXPECT_TRUE(f->CRunAt(0).value());
    EXPECT_FALSE(f->CRunAt(1).value());
    ev.clear();
    f->CRunAt(1).setValue(true);
    EXPECT_EQ(ev, (std::vector<std::string>{"CRunAt_Click(1)"}));
    EXPECT_FALSE(f->CRunAt(0).value());
    EXPECT_EQ(readPropertyPath(f->CRunAt(1), "Value"), Variant(true));
}

TEST_F(Contract, CheckBoxRaisesClickWhenItsValueChanges) {
    author({K::Check, "CElse", {Variant(int16_t(1))}});
    EXPECT_EQ(ev, (std::vector<std::string>{"CElse_Click"}));
    author({K::Check, "CElse", {Variant(int16_t(1))}});
    EXPECT_TRUE(ev.empty());
    author({K::Click, "CElse", {}});
    EXPECT_EQ(f->CElse->value(), vbUnchecked);
    EXPECT_THROW(f->CElse->setValue(3), AutomationError);
}

TEST_F(Contract, ADisabledFrameDisablesWhatItHoldsWithoutChangingTheirEnabled) {
    f->ensureLoaded();
    f->Frame1->setEnabled(false);
    EXPECT_TRUE(f->CText->enabled());
    EXPECT_FALSE(f->CText->usable());
    EXPECT_THROW(author({K::Type, "CText", {Variant(String(u"a"))}}), AuthorError);
    EXPECT_THROW(author({K::Option, "CRunAt(0)", {}}), AuthorError);
    f->Frame1->setEnabled(true);
    f->cmdOk->setEnabled(false);
    EXPECT_THROW(author({K::Click, "cmdOk", {}}), AuthorError);
    EXPECT_TRUE(ev.empty());
}

TEST_F(Contract, LabelAndPropertiesByName) {
    f->ensureLoaded();
    f->Label1->setForeColor(0xFF);
    EXPECT_EQ(readPropertyPath(*f->Label1, "ForeColor"), Variant(int32_t(0xFF)));
    EXPECT_EQ(readPropertyPath(*f->Label1, "Caption"), Variant(String(u"&Label")));
    EXPECT_EQ(readPropertyPath(*f->CCombo, "List(2)"), Variant(String(u"VBScript")));
    EXPECT_EQ(readPropertyPath(*f->CCombo, "ListCount"), Variant(int32_t(3)));
    EXPECT_THROW(readPropertyPath(*f->CText, "Nonsense"), AutomationError);
    EXPECT_THROW(readPropertyPath(*f->CText, "Caption"), AutomationError);
}

TEST_F(Contract, ALabelKeepsItsAlignmentAndBackStyle) {
    f->ensureLoaded();
    ev.clear();
    EXPECT_EQ(readPropertyPath(*f->Label1, "Alignment"), Variant(vbLeftJustify));
    EXPECT_EQ(readPropertyPath(*f->Label1, "BackStyle"), Variant(vbOpaque));
    f->Label1->setAlignment(vbCenter);
    f->Label1->setBackStyle(vbTransparent);
    EXPECT_EQ(readPropertyPath(*f->Label1, "Alignment"), Variant(vbCenter));
    EXPECT_EQ(readPropertyPath(*f->Label1, "BackStyle"), Variant(vbTransparent));
    // Values the toolkit does not have are refused and change nothing.
    for (int16_t bad : {int16_t(-1), int16_t(3)}) {
        EXPECT_THROW(f->Label1->setAlignment(bad), AutomationError);
        EXPECT_THROW(f->Label1->design(u"Alignment", Variant(bad)), AutomationError);
    }
    EXPECT_THROW(f->Label1->setBackStyle(2), AutomationError);
    EXPECT_EQ(f->Label1->alignment(), vbCenter);
    EXPECT_EQ(f->Label1->backStyle(), vbTransparent);
    f->Label1->design(u"Alignment", Variant(vbRightJustify));
    EXPECT_EQ(f->Label1->alignment(), vbRightJustify);
    EXPECT_TRUE(ev.empty()) << "neither raises an event";
}

// Typing into a box that does not have the focus reaches it as the Tab key does: text
// boxes of one line or several and editable combo boxes select their whole text first;
// the box that has the focus takes the characters at its caret.
TEST_F(Contract, TypingFromAnotherControlReplacesTheWholeTextOfEveryKindOfBox) {
    f->ensureLoaded();
    f->CText->setText(u"abc");
    f->CMulti->setText(u"one\r\ntwo");
    f->CCombo->setText(u"JScript");
    auto type = [&](const char* box, const char16_t* chars) {
        author({K::Type, box, {Variant(String(chars))}});
    };
    type("CText", u"x");
    type("CMulti", u"y");
    type("CCombo", u"z");
    EXPECT_EQ(f->CText->text(), u"x");
    EXPECT_EQ(f->CMulti->text(), u"y");
    EXPECT_EQ(f->CCombo->text(), u"z");
    type("CCombo", u"2");
    EXPECT_EQ(f->CCombo->text(), u"z2");
    author({K::Select, "CText", {Variant(int32_t(0)), Variant(int32_t(0))}});
    type("CText", u"w");
    EXPECT_EQ(f->CText->text(), u"wx");
    author({K::Key, "CCombo", {Variant(vbKeyEnd)}});
    type("CCombo", u"3");
    EXPECT_EQ(f->CCombo->text(), u"z23");
    // A combo box without a text part has nothing to select or type into.
    f->CList->setListIndex(0);
    type("CList", u"x");
    EXPECT_EQ(f->CList->text(), u"ON");
}

TEST_F(Contract, FocusMovesWithGotAndLostFocusAndRefusesADisabledControl) {
    f->ensureLoaded();
    EXPECT_THROW(f->CText->setFocus(), AutomationError) << "the form is not shown";
    std::vector<std::string> seen;
    f->CText.wire().onLostFocus = [&] { seen.push_back("CText_LostFocus"); };
    f->CMulti.wire().onGotFocus = [&] { seen.push_back("CMulti_GotFocus"); };
    ScriptedPresenter p;
    PresenterScope scope(p);
    p.author("frmContract").run([&](Form&) {
        f->CText->setFocus();
        f->CMulti->setFocus();
        f->cmdOk->setEnabled(false);
        EXPECT_THROW(f->cmdOk->setFocus(), AutomationError);
        f->hide();
    });
    f->showModal();
    EXPECT_EQ(seen, (std::vector<std::string>{"CText_LostFocus", "CMulti_GotFocus"}));
}

} // namespace

// The scripted presenter: what it prints, how it answers, and how it fails a unit test.
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/StandardControls.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

using namespace zova;
using namespace zova::forms;

namespace {

const FormDesign& outerDesign() {
    static const FormDesign d{
        "frmOuter",
        u"Outer",
        3000,
        2000,
        {
            {make<TextBox>, "CName", "", {120, 120, 2000, 315}},
            {make<TextBox>, "CSecret", "", {120, 480, 2000, 315}, u"", {{u"PasswordChar", u"*"}}},
            {make<CommandButton>, "cmdNested", "", {120, 900, 1095, 300}, u"&More"},
            {make<CommandButton>, "cmdFail", "", {120, 1200, 1095, 300}, u"&Fail"},
            {make<CommandButton>, "cmdOk", "", {1320, 1200, 1095, 300}, u"&OK"},
        }};
    return d;
}

const FormDesign& innerDesign() {
    static const FormDesign d{"frmInner",
                              u"Inner",
                              2000,
                              1000,
                              {{make<CommandButton>, "cmdOk", "", {120, 120, 1095, 300}, u"&OK"}}};
    return d;
}

class frmInner : public Form {
public:
    frmInner() : Form(innerDesign()) {
        cmdOk.wire().onClick = [this] { hide(); };
    }
    void Form_Activate() override { ++activations; }
    int activations = 0;
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
};

class frmOuter : public Form {
public:
    frmOuter() : Form(outerDesign()) {
        cmdOk.wire().onClick = [this] { hide(); };
        cmdFail.wire().onClick = [] { throw AutomationError(err::TypeMismatch); };
        cmdNested.wire().onClick = [this] {
            inner->showModal();
            innerDone = true;
        };
    }
    void Form_Activate() override { ++activations; }
    std::shared_ptr<frmInner> inner = std::make_shared<frmInner>();
    bool innerDone = false;
    int activations = 0;
    Ctl<TextBox> CName{this, "CName"};
    Ctl<CommandButton> cmdNested{this, "cmdNested"};
    Ctl<CommandButton> cmdFail{this, "cmdFail"};
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
};

// A locked box and a locked combo box before the box that takes input.
const FormDesign& lockedFirstDesign() {
    static const FormDesign d{
        "frmLockedFirst",
        u"Locked first",
        3000,
        2000,
        {
            {make<TextBox>, "CShown", "", {120, 120, 2000, 315}, u"", {{u"Locked", true}}},
            {make<ComboBox>, "CKept", "", {120, 480, 2000, 315}, u"", {{u"Locked", true}}},
            {make<TextBox>, "CTyped", "", {120, 840, 2000, 315}},
        }};
    return d;
}

class frmLockedFirst : public Form {
public:
    frmLockedFirst() : Form(lockedFirstDesign()) {}
    Ctl<TextBox> CTyped{this, "CTyped"};
};

const FormRegistration outer(outerDesign());
const FormRegistration lockedFirst(lockedFirstDesign());
const FormRegistration inner(innerDesign());

struct Scripted : ::testing::Test {
    std::vector<std::string> lines;
    std::vector<std::string> failures;
    ScriptedPresenter p{{[this](const std::string& l) { lines.push_back(l); }, nullptr}};
    PresenterScope scope{p};
    Scripted() {
        p.setFailureHook([this](const std::string& f) { failures.push_back(f); });
    }
};

TEST_F(Scripted, PlaysTheQueuedActionsAndPrintsWhatTheyShow) {
    auto f = std::make_shared<frmOuter>();
    p.author("frmOuter")
        .type("CName", u"ab")
        .type("CSecret", u"pw")
        .print("CName.Text")
        .print("CSecret.Text")
        .print("Caption")
        .focus()
        .click("cmdOk");
    f->showModal();
    EXPECT_EQ(lines, (std::vector<std::string>{"form frmOuter", "frmOuter.CName.Text = \"ab\"",
                                               "frmOuter.CSecret.Text = \"**\"",
                                               "frmOuter.Caption = \"Outer\"",
                                               "frmOuter.ActiveControl = CSecret"}));
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(f->visible());
}

TEST_F(Scripted, TheFirstFocusGoesToTheFirstControlThatTakesInput) {
    for (bool allLocked : {false, true}) {
        auto f = std::make_shared<frmLockedFirst>();
        f->CTyped->setLocked(allLocked);
        p.author("frmLockedFirst").focus().close();
        lines.clear();
        f->showModal();
        // Where every control is locked, the first of them has it.
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"form frmLockedFirst",
                                            allLocked ? "frmLockedFirst.ActiveControl = CShown"
                                                      : "frmLockedFirst.ActiveControl = CTyped"}));
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(Scripted, NestedShowsReturnInOrderAndReactivateTheOuterForm) {
    auto f = std::make_shared<frmOuter>();
    p.author("frmOuter").click("cmdNested").click("cmdOk");
    p.author("frmInner").click("cmdOk");
    f->showModal();
    EXPECT_EQ(lines, (std::vector<std::string>{"form frmOuter", "form frmInner"}));
    EXPECT_TRUE(f->innerDone);
    EXPECT_EQ(f->inner->activations, 1);
    EXPECT_EQ(f->activations, 2);
    EXPECT_TRUE(p.check());
}

TEST_F(Scripted, AFormLeftUnansweredGetsTheCloseBox) {
    auto f = std::make_shared<frmOuter>();
    f->showModal();
    EXPECT_EQ(lines, (std::vector<std::string>{"form frmOuter", "unanswered frmOuter"}));
    EXPECT_EQ(failures.size(), 1u) << "a unit test fails on a form nobody expected";
    EXPECT_FALSE(f->loaded()) << "the close box unloaded a form that did not refuse";
}

TEST_F(Scripted, AFailingHandlerIsReportedAndTheFormStaysUsable) {
    auto f = std::make_shared<frmOuter>();
    p.author("frmOuter").click("cmdFail").type("CName", u"x").click("cmdOk");
    p.queueMessageBoxAnswer(vbOK);
    f->showModal();
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "form frmOuter",
                  "msgbox \"Zova\" \"Run-time error '13':\r\n\r\nType mismatch\" 16 -> ok"}));
    EXPECT_EQ(f->CName->text(), u"x");
    EXPECT_TRUE(failures.empty());
}

TEST_F(Scripted, MessageBoxesTakeTheQueuedAnswerOrTheirFirstButton) {
    p.queueMessageBoxAnswer(vbNo);
    EXPECT_EQ(MsgBox(u"Replace?", vbYesNo + vbQuestion, u"Save"), vbNo);
    EXPECT_EQ(MsgBox(u"Again?", vbAbortRetryIgnore), vbAbort);
    EXPECT_EQ(lines, (std::vector<std::string>{"msgbox \"Save\" \"Replace?\" 36 -> no",
                                               "msgbox \"Zova\" \"Again?\" 2 -> abort"}));
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(Scripted, InputBoxesAndPickers) {
    p.queueInput(String(u"New Folder"));
    p.queueInput(std::nullopt);
    p.queuePick(ScriptedPresenter::PickKind::File, Variant(String(u"C:\\w\\s.js")));
    p.queuePick(ScriptedPresenter::PickKind::Cancel);
    p.queuePick(ScriptedPresenter::PickKind::Color, Variant(int32_t(255)));
    EXPECT_EQ(InputBox(u"Name:", u"New folder"), u"New Folder");
    EXPECT_EQ(InputBox(u"Name:", u"New folder"), u"");
    EXPECT_EQ(presenter().pickFile({}), String(u"C:\\w\\s.js"));
    EXPECT_EQ(presenter().pickFolder(u"", u"", 2), std::nullopt);
    EXPECT_EQ(presenter().pickColor(0, 1), 255);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"inputbox \"New folder\" \"Name:\" -> \"New Folder\"",
                                        "inputbox \"New folder\" \"Name:\" -> cancel"}));
    EXPECT_TRUE(failures.empty());
    p.queuePick(ScriptedPresenter::PickKind::Color, Variant(int32_t(1)));
    EXPECT_EQ(presenter().pickFile({}), std::nullopt);
    EXPECT_EQ(failures.size(), 1u) << "a colour answer is no file";
}

TEST_F(Scripted, AnswersLeftUnusedFailTheTest) {
    p.author("frmOuter").click("cmdOk");
    p.queueMessageBoxAnswer(vbOK);
    EXPECT_FALSE(p.check());
    EXPECT_EQ(failures.size(), 2u);
}

TEST_F(Scripted, AnActionTheFormCannotTakeIsAnErrorLineAndTheShowGoesOn) {
    auto f = std::make_shared<frmOuter>();
    p.author("frmOuter").click("cmdMissing").click("cmdOk");
    f->showModal();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "error 5 \"frmOuter has no control cmdMissing\"");
    EXPECT_EQ(failures.size(), 1u);
}

TEST(Presenter, TheQuietDefaultClosesFormsAndTakesFirstAnswers) {
    auto f = std::make_shared<frmOuter>();
    f->showModal();
    EXPECT_FALSE(f->visible());
    EXPECT_EQ(MsgBox(u"?", vbRetryCancel), vbRetry);
    EXPECT_EQ(InputBox(u"?"), u"");
}

// Each thread shows its dialogs through the presenter it made current, while the other
// thread's scope is open; the scopes end out of order, and every thread is left with the
// process's default.
TEST(Presenter, EachThreadShowsItsDialogsThroughItsOwnPresenter) {
    ScriptedPresenter fallback;
    Presenter* previousDefault = setDefaultPresenter(&fallback);
    std::latch bothScoped(2);
    std::latch firstDone(1);
    std::vector<std::string> firstLines, secondLines;
    std::thread first([&] {
        ScriptedPresenter p{{[&](const std::string& l) { firstLines.push_back(l); }, nullptr}};
        {
            PresenterScope scope(p);
            bothScoped.arrive_and_wait();
            p.author("frmOuter").type("CName", u"first").print("CName.Text").click("cmdOk");
            std::make_shared<frmOuter>()->showModal();
        }
        EXPECT_EQ(&presenter(), &fallback);
        firstDone.count_down();
    });
    std::thread second([&] {
        ScriptedPresenter p{{[&](const std::string& l) { secondLines.push_back(l); }, nullptr}};
        {
            PresenterScope scope(p);
            bothScoped.arrive_and_wait();
            firstDone.wait(); // the first thread's scope has ended
            EXPECT_EQ(&presenter(), &p);
            p.author("frmOuter").type("CName", u"second").print("CName.Text").click("cmdOk");
            std::make_shared<frmOuter>()->showModal();
            p.queueMessageBoxAnswer(vbCancel);
            EXPECT_EQ(MsgBox(u"Go on?", vbOKCancel), vbCancel);
        }
        EXPECT_EQ(&presenter(), &fallback);
    });
    first.join();
    second.join();
    EXPECT_EQ(firstLines,
              (std::vector<std::string>{"form frmOuter", "frmOuter.CName.Text = \"first\""}));
    EXPECT_EQ(secondLines,
              (std::vector<std::string>{"form frmOuter", "frmOuter.CName.Text = \"second\"",
                                        "msgbox \"Zova\" \"Go on?\" 1 -> cancel"}));
    EXPECT_EQ(&presenter(), &fallback);
    EXPECT_EQ(setDefaultPresenter(previousDefault), &fallback);
}

} // namespace

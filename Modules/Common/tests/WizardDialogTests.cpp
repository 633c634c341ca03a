// The modal dialog protocol, pinned on a small dialog of the tests' own.
#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/StandardControls.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmWizTest",
        u"Value",
        3600,
        1800,
        {
            {make<Frame>, "Frame1", "", {120, 120, 3375, 975}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 3135, 255}, u"&Value:"},
            {make<TextBox>, "CValue", "Frame1", {120, 480, 3135, 315}},
            {make<CommandButton>,
             "cmdOk",
             "",
             {1200, 1200, 1095, 300},
             u"&Insert",
             {{u"Enabled", false}}},
            {make<CommandButton>, "cmdCancel", "", {2400, 1200, 1095, 300}, u"&Cancel"},
        },
        {{"cmdOk", u"&Insérer"}, {"cmdCancel", u"&Annuler"}, {"Label1", u"&Valeur:"}},
    };
    return d;
}

thread_local std::vector<std::string> trail;

class frmWizTest : public WizardDialog {
public:
    frmWizTest() : WizardDialog(design()) {
        CValue.wire().onChange = [this] { CValue_Change(); };
        cmdOk.wire().onClick = [this] { cmdOk_Click(); };
        cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    }
    Ctl<Label> Label1{this, "Label1"};
    Ctl<TextBox> CValue{this, "CValue"};
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
    Ctl<CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CValue_Change() { cmdOk->setEnabled(!CValue->text().empty()); }
    void cmdOk_Click() {
        HitOk = true;
        hide();
    }
    void cmdCancel_Click() { hide(); }
    void Form_Load() override {
        WizardDialog::Form_Load();
        trail.push_back("Form_Load");
    }
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
        WizardDialog::Form_QueryUnload(Cancel, UnloadMode);
        trail.push_back(Cancel ? "refused" : "closed");
    }
    void Form_Unload(int16_t&) override { trail.push_back("Form_Unload"); }
};

const FormRegistration registration(design());

// The caller's side: prefill, show, read when Insert was pressed.
String askValue(const String& prefill, bool failAfterShow = false) {
    WizardCall<frmWizTest> dialog;
    if (!prefill.empty())
        dialog->CValue->setText(prefill);
    if (!dialog.show())
        return {};
    if (failAfterShow)
        throw AutomationError(err::FileNotFound);
    return dialog->CValue->text();
}

struct Protocol : ::testing::Test {
    std::vector<std::string> lines;
    std::vector<std::string> failures;
    ScriptedPresenter p{{[this](const std::string& l) { lines.push_back(l); }, nullptr}};
    PresenterScope scope{p};
    Protocol() {
        trail.clear();
        p.setFailureHook([this](const std::string& f) { failures.push_back(f); });
        setDialogSettingsSource([this] { return settings; });
    }
    ~Protocol() override {
        p.check();
        EXPECT_TRUE(failures.empty()) << failures.front();
        setDialogSettingsSource(nullptr);
    }
    DialogSettings settings{u"Tahoma", 2};
};

TEST_F(Protocol, InsertReturnsTheResultsAndTheCallerUnloads) {
    p.author("frmWizTest").type("CValue", u"42").click("cmdOk");
    EXPECT_EQ(askValue({}), u"42");
    EXPECT_EQ(trail, (std::vector<std::string>{"Form_Load", "closed", "Form_Unload"}));
    EXPECT_FALSE(SingleInstance<frmWizTest>::exists());
}

TEST_F(Protocol, TheCloseBoxOnlyHidesAndTheCallerUnloadsWithoutASecondRefusal) {
    p.author("frmWizTest").type("CValue", u"42").close();
    EXPECT_EQ(askValue({}), u"");
    EXPECT_EQ(trail, (std::vector<std::string>{"Form_Load", "refused", "closed", "Form_Unload"}));
    EXPECT_FALSE(SingleInstance<frmWizTest>::exists());
}

TEST_F(Protocol, TwoCallsGetFreshDialogs) {
    p.author("frmWizTest").type("CValue", u"first").click("cmdCancel");
    p.author("frmWizTest").print("CValue.Text").print("cmdOk.Enabled").click("cmdCancel");
    askValue({});
    askValue({});
    EXPECT_EQ(lines, (std::vector<std::string>{"form frmWizTest", "form frmWizTest",
                                               "frmWizTest.CValue.Text = \"\"",
                                               "frmWizTest.cmdOk.Enabled = false"}));
    EXPECT_EQ(trail[0], "Form_Load");
    EXPECT_EQ(std::count(trail.begin(), trail.end(), "Form_Load"), 2);
}

TEST_F(Protocol, TheHourglassGivesWayToTheDefaultPointerOnActivation) {
    std::vector<int16_t> pointers;
    p.author("frmWizTest")
        .run([&](Form&) { pointers.push_back(Screen::mousePointer()); })
        .click("cmdCancel");
    {
        WizardCall<frmWizTest> dialog;
        pointers.push_back(Screen::mousePointer());
        dialog.show();
    }
    EXPECT_EQ(pointers, (std::vector<int16_t>{vbHourglass, vbDefault}));
}

TEST_F(Protocol, FrenchCaptionsFromTheFirstPaintWithLanguageOne) {
    struct Case {
        int32_t language;
        const char16_t* ok;
        const char16_t* label;
    };
    for (const Case& c : {Case{1, u"&Insérer", u"&Valeur:"}, Case{2, u"&Insert", u"&Value:"},
                          Case{3, u"&Insert", u"&Value:"}}) {
        settings.language = c.language;
        std::vector<String> seen;
        p.author("frmWizTest")
            .run([&](Form& f) {
                seen.push_back(f.findControl("cmdOk")->caption());
                seen.push_back(f.findControl("Label1")->caption());
                seen.push_back(f.findControl("cmdCancel")->font().name);
            })
            .click("cmdCancel");
        askValue({});
        EXPECT_EQ(seen, (std::vector<String>{c.ok, c.label, u"Tahoma"})) << c.language;
    }
}

TEST_F(Protocol, PrefillingLoadsTheDialogAndRunsItsHandlers) {
    p.author("frmWizTest").print("cmdOk.Enabled").click("cmdOk");
    EXPECT_EQ(askValue(u"7"), u"7");
    EXPECT_EQ(lines.back(), "frmWizTest.cmdOk.Enabled = true");
}

TEST_F(Protocol, AFailingCallerStillUnloadsTheDialogAndPutsThePointerBack) {
    p.author("frmWizTest").type("CValue", u"typed").click("cmdOk");
    EXPECT_THROW(askValue({}, true), AutomationError);
    EXPECT_FALSE(SingleInstance<frmWizTest>::exists());
    EXPECT_EQ(Screen::mousePointer(), vbDefault);
    EXPECT_EQ(trail.back(), "Form_Unload");
    // The next call sees nothing of the failed one.
    p.author("frmWizTest").print("CValue.Text").click("cmdCancel");
    askValue({});
    EXPECT_EQ(lines.back(), "frmWizTest.CValue.Text = \"\"");
}

TEST_F(Protocol, AFailureBeforeTheShowLeavesNoDialogAndNoHourglass) {
    try {
        WizardCall<frmWizTest> dialog;
        dialog->CValue->setText(u"half");
        throw AutomationError(err::TypeMismatch);
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    EXPECT_FALSE(SingleInstance<frmWizTest>::exists());
    EXPECT_EQ(Screen::mousePointer(), vbDefault);
}

} // namespace

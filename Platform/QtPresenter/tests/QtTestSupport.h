// What the window tests share: the application on Qt's offscreen platform, a presenter
// made current for a test, and a way to run a test's steps on a shown window or dialog.
#pragma once

#include "Platform/Forms/Form.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/QtPresenter/FormWindow.h"
#include "Platform/QtPresenter/QtPresenter.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>

namespace zova::forms::testing {

// Ends the application before the process exits.
class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override { endApplication(); }
};
inline ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A form of one button that hides it.
inline const FormDesign& askDesign() {
    static const FormDesign d{"frmAsk",
                              u"Ask",
                              2400,
                              1200,
                              {{make<CommandButton>, "cmdOk", "", {120, 120, 1095, 300}, u"OK"}}};
    return d;
}

class frmAsk : public Form {
public:
    frmAsk() : Form(askDesign()) {
        cmdOk.wire().onClick = [this] { hide(); };
    }
    Ctl<CommandButton> cmdOk{this, "cmdOk"};
};

class QtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string why;
        ASSERT_TRUE(ensureApplication(true, why)) << why;
    }
    void SetUp() override { previous_ = setPresenter(&presenter); }
    void TearDown() override {
        presenter.setOnShown(nullptr);
        presenter.setOnDialog(nullptr);
        failUnusedSteps();
        setPresenter(previous_);
    }

    // Runs the steps on the first window shown (inside its modal loop), once. The test fails
    // when no window is shown before the test ends or before the next steps are given.
    void onShown(std::function<void(FormWindow&)> steps) {
        failUnusedSteps();
        shownStepsWaiting_ = true;
        presenter.setOnShown([this, steps](FormWindow& w) {
            auto run = steps;
            QtPresenter& p = presenter;
            shownStepsWaiting_ = false;
            p.setOnShown(nullptr);
            run(w);
            // Steps that failed half-way leave no window waiting for a person.
            if (w.form().visible()) {
                ADD_FAILURE() << w.form().name() << " was left shown";
                w.form().hide();
                p.syncAll();
            }
        });
    }

    // Runs the steps on every system dialog shown from now on, which must be a D. The test
    // fails when no dialog is shown before the test ends or before the next steps are given.
    template <class D> void onDialog(std::function<void(D&)> steps) {
        failUnusedSteps();
        dialogStepsWaiting_ = true;
        presenter.setOnDialog([this, steps](QWidget& w) {
            dialogStepsWaiting_ = false;
            auto* d = qobject_cast<D*>(&w);
            ASSERT_NE(d, nullptr);
            steps(*d);
        });
    }

    QtPresenter presenter;

private:
    // Steps given for a window or a dialog that never opened check nothing: they fail.
    void failUnusedSteps() {
        if (shownStepsWaiting_)
            ADD_FAILURE() << "onShown: no form's window was shown to run the steps on";
        if (dialogStepsWaiting_)
            ADD_FAILURE() << "onDialog: no dialog was shown to run the steps on";
        shownStepsWaiting_ = dialogStepsWaiting_ = false;
    }

    Presenter* previous_ = nullptr;
    bool shownStepsWaiting_ = false;
    bool dialogStepsWaiting_ = false;
};

} // namespace zova::forms::testing

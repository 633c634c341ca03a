// What the window tests share: the application on Qt's offscreen platform, a presenter
// made current for a test, and a way to run a test's steps on a shown window.
#pragma once

#include "Platform/Forms/Form.h"
#include "Platform/QtPresenter/FormWindow.h"
#include "Platform/QtPresenter/QtPresenter.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace zova::forms::testing {

// Ends the application before the process exits.
class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override { endApplication(); }
};
inline ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class QtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string why;
        ASSERT_TRUE(ensureApplication(true, why)) << why;
    }
    void SetUp() override { previous_ = setPresenter(&presenter); }
    void TearDown() override { setPresenter(previous_); }

    // Runs the steps on the first window shown (inside its modal loop), once.
    void onShown(std::function<void(FormWindow&)> steps) {
        presenter.setOnShown([this, steps](FormWindow& w) {
            auto run = steps;
            QtPresenter& p = presenter;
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

    QtPresenter presenter;

private:
    Presenter* previous_ = nullptr;
};

} // namespace zova::forms::testing

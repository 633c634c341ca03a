// Tests that give steps for a window or a dialog that never opens: each must fail, so that a
// member that returns without showing its window cannot pass the checks made inside it.
#include "../QtTestSupport.h"

#include <QMessageBox>

namespace zova::forms::testing {

namespace {

// A member that returns at once, where it was meant to show its form and ask.
int16_t forgetsToAsk(Form& form) {
    (void)form;
    return vbOK;
}

class UnusedSteps : public QtTest {};

TEST_F(UnusedSteps, StepsForAWindowThatNeverOpened) {
    auto form = std::make_shared<frmAsk>();
    onShown([](FormWindow& w) { EXPECT_EQ(w.windowTitle(), "Ask"); });
    forgetsToAsk(*form);
}

TEST_F(UnusedSteps, StepsForADialogThatNeverOpened) {
    auto form = std::make_shared<frmAsk>();
    onDialog<QMessageBox>([](QMessageBox& box) { box.accept(); });
    EXPECT_EQ(forgetsToAsk(*form), vbOK);
}

} // namespace

} // namespace zova::forms::testing

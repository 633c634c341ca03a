/*
 * Builds a form holding a text box and an UpDown whose buddy is that box, with a range of 0 to 3
 * and a step of 2, and records every event as a line of text in the order it is raised. The tests
 * check stepping and clamping at both ends, starting from the number typed in the box, and setting
 * the value from the program or from the author. In each case the buddy's CValue_Change comes
 * before the UpDown's Change, and the click event comes last.
 */
#include "Platform/Forms/Form.h"
#include "Platform/Forms/TextBox.h"
#include "Platform/Forms/UpDown.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

// The design is built once and shared by every test. The buddy is named "CValue(0)", the same name
// and index that the fixture looks up with findControl("CValue", 0).
const FormDesign& design() {
    static const FormDesign d{
        .name = "frmSpinTest",
        .caption = u"Spin",
        .controls = {{make<TextBox>, "CValue", "", {}, u"", {{u"Text", u"0"}}, 0},
                     {make<UpDown>,
                      "UpDown1",
                      "",
                      {},
                      u"",
                      {{u"Min", int32_t(0)},
                       {u"Max", int32_t(3)},
                       {u"Increment", int32_t(2)},
                       {u"BuddyControl", u"CValue(0)"}}}},
    };
    return d;
}

// Each test gets a fresh form. The handlers capture the fixture by reference and append to events
// in the order they are raised; a reference dynamic_cast throws std::bad_cast if the control has
// another type.
struct SpinFixture : ::testing::Test {
    std::shared_ptr<Form> form = std::make_shared<Form>(design());
    TextBox& box = dynamic_cast<TextBox&>(*form->findControl("CValue", 0));
    UpDown& spin = dynamic_cast<UpDown&>(*form->findControl("UpDown1"));
    std::vector<std::string> events;
    SpinFixture() {
        box.onChange = [&] { events.push_back("CValue_Change " + toUtf8(box.text())); };
        spin.onChange = [&] { events.push_back("Change " + std::to_string(spin.value())); };
        spin.onUpClick = [&] { events.push_back("UpClick"); };
        spin.onDownClick = [&] { events.push_back("DownClick"); };
    }
};

using V = std::vector<std::string>;

} // namespace

// Going up, 0+2 gives 2, then 2+2=4 is clamped to 3, then 3 stays and raises no Change but still
// raises UpClick. Going down, 3-2 gives 1, then 0, then 0 again with only DownClick.
TEST_F(SpinFixture, ArrowsStepWithinTheRangeWithoutWrapping) {
    spin.spin(true);
    spin.spin(true); // 2 + 2 stops at 3
    spin.spin(true); // at the end: the value stays, the click is still told
    EXPECT_EQ(events, (V{"CValue_Change 2", "Change 2", "UpClick", "CValue_Change 3", "Change 3",
                         "UpClick", "UpClick"}));
    events.clear();
    spin.spin(false);
    spin.spin(false);
    spin.spin(false);
    EXPECT_EQ(events, (V{"CValue_Change 1", "Change 1", "DownClick", "CValue_Change 0", "Change 0",
                         "DownClick", "DownClick"}));
    EXPECT_EQ(box.text(), u"0");
}

TEST_F(SpinFixture, ArrowStartsFromTheNumberInTheBox) {
    box.setText(u"1"); // typed
    events.clear();
    spin.spin(true);
    EXPECT_EQ(spin.value(), 3);
    EXPECT_EQ(box.text(), u"3");
    // The stepped result is 1, not 248 clamped to 3, so 250 is first clamped to 3 and then stepped
    // down by 2.
    box.setText(u"250"); // beyond the range: the arrow brings it back
    spin.spin(false);
    EXPECT_EQ(box.text(), u"1");
    // The value is still 1 from the previous step, so stepping up gives 3.
    box.setText(u"x"); // no number: the arrow starts from the value
    spin.spin(true);
    EXPECT_EQ(box.text(), u"3");
}

TEST_F(SpinFixture, ValueFromTheProgramOrTheAuthor) {
    spin.setValue(3);
    EXPECT_EQ(events, (V{"CValue_Change 3", "Change 3"}));
    events.clear();
    // authorSet with the current value still rewrites the box but raises no Change, unlike
    // setValue(3) above, which raised both events.
    spin.authorSet(Variant(int32_t(3))); // the same value: the box shows it, no Change
    EXPECT_EQ(events, (V{"CValue_Change 3"}));
    try {
        // A value of 4 is above Max (3), so the call must throw error 380 and must not return.
        spin.setValue(4);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 380);
    }
    // Reading by property name shows that the value stayed at 3 after the rejected set.
    EXPECT_EQ(readPropertyPath(spin, "Max").toLong(), 3);
    EXPECT_EQ(readPropertyPath(spin, "Value").toLong(), 3);
    // A range set at run time below zero, as the font-size box has it.
    spin.setMin(-7);
    spin.setMax(7);
    spin.setIncrement(1);
    box.setText(u"-7");
    // At the new Min of -7, stepping down keeps -7, and one step up with increment 1 gives -6.
    spin.spin(false);
    EXPECT_EQ(box.text(), u"-7");
    spin.spin(true);
    EXPECT_EQ(box.text(), u"-6");
}

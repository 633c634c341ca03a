// A spin button: a value between Min and Max stepped by Increment with its two arrows,
// without wrapping at either end, and a buddy text box that shows the value: a click on
// an arrow starts from the number in the box, and every change of the value is written
// into the box.
#pragma once

#include "FormControl.h"

namespace zova::forms {

class TextBox;

class UpDown : public FormControl {
public:
    const char* kindName() const override { return "UpDown"; }

    int32_t min() const { return min_; }
    void setMin(int32_t v) { min_ = v; }
    int32_t max() const { return max_; }
    void setMax(int32_t v) { max_ = v; }
    int32_t increment() const { return increment_; }
    // 380 for less than 1.
    void setIncrement(int32_t step);
    int32_t value() const { return value_; }
    // 380 outside the range. A change writes the value into the buddy (its Change runs)
    // and raises Change.
    void setValue(int32_t v);
    // The buddy box, by its name on the form ("CValue(0)" for a member of an array).
    TextBox* buddy() const;

    // One arrow: the number in the buddy (the value when the box holds none), brought
    // within the range, stepped and kept within it; written into the buddy when the box
    // showed another text; then UpClick or DownClick, also when the value stayed.
    void clickArrow(bool up);

    std::function<void()> onChange;
    std::function<void()> onUpClick;
    std::function<void()> onDownClick;

    // Min, Max, Increment, Value, BuddyControl.
    Variant property(StringView name, const Variant& index) const override;
    // ("Min", n), ("Max", n), ("Increment", n), ("Value", n), ("BuddyControl", name).
    void design(StringView setting, const Variant& value) override;

    // `set CTRL n`: as the program assigns Value. `spin CTRL up|down`: an arrow.
    void authorSet(const Variant& value) override;
    void spin(bool up) override;

private:
    int32_t low() const { return std::min(min_, max_); }
    int32_t high() const { return std::max(min_, max_); }
    void writeBuddy();

    int32_t min_ = 0;
    int32_t max_ = 10;
    int32_t increment_ = 1;
    int32_t value_ = 0;
    std::string buddyName_;
};

} // namespace zova::forms

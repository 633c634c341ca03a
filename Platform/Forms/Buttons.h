// The controls a click works: the command button (Default, Cancel), the option button
// (one chosen per container) and the check box (0 unchecked, 1 checked, 2 grey).
#pragma once

#include "FormControl.h"

namespace zova::forms {

class CaptionedControl : public FormControl {
public:
    bool hasCaption() const override { return true; }
    String caption() const override { return caption_; }
    void setCaption(String caption) override { caption_ = std::move(caption); }

private:
    String caption_;
};

class CommandButton : public CaptionedControl {
public:
    const char* kindName() const override { return "CommandButton"; }
    // The button that Enter presses / that Escape presses.
    bool isDefault() const { return default_; }
    void setDefault(bool on) { default_ = on; }
    bool isCancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    // Assigning True clicks the button, as the toolkit does.
    void setValue(bool on);
    // The picture a graphical button shows, by name; empty for none.
    const String& picture() const { return picture_; }

    std::function<void()> onClick;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;
    void click() override;

private:
    bool default_ = false;
    bool cancel_ = false;
    String picture_;
};

class OptionButton : public CaptionedControl {
public:
    const char* kindName() const override { return "OptionButton"; }
    bool value() const { return value_; }
    // True chooses this one, clears the others of its container and raises Click; False
    // only clears it.
    void setValue(bool on);

    std::function<void()> onClick;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;
    void authorSet(const Variant& value) override;
    void click() override;

private:
    bool value_ = false;
};

inline constexpr int16_t vbUnchecked = 0;
inline constexpr int16_t vbChecked = 1;
inline constexpr int16_t vbGrayed = 2;

class CheckBox : public CaptionedControl {
public:
    const char* kindName() const override { return "CheckBox"; }
    int16_t value() const { return value_; }
    // Raises Click when the value changes; 380 outside 0 to 2.
    void setValue(int16_t value);

    std::function<void()> onClick;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;
    void authorSet(const Variant& value) override;
    void click() override;
    void check(int16_t value) override;

private:
    int16_t value_ = vbUnchecked;
};

} // namespace zova::forms

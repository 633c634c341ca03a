// Stand-ins for the tab strip and the spin button of the forms layer, used by the value
// dialogs until the forms layer has its own: only what those dialogs rely on.
#pragma once

#include "Platform/Forms/FormControl.h"

#include <vector>

namespace zova::common {

// A tab strip: its tabs' captions, counted from 1.
class PendingTabStrip : public forms::FormControl {
public:
    const char* kindName() const override { return "TabStrip"; }
    void setTabCaption(int32_t tab, String caption) override;
    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;

private:
    std::vector<String> tabs_{String()};
};

// A spin button bound to a text box of its form ("BuddyControl"): each step reads the
// number in the box, steps it by "Increment" within "Min" and "Max", and writes it back.
class PendingUpDown : public forms::FormControl {
public:
    const char* kindName() const override { return "UpDown"; }
    bool canTakeFocus() const override { return false; }
    int32_t value() const { return value_; }
    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;
    void spin(bool up) override;

private:
    std::string buddy_;
    int32_t min_ = 0;
    int32_t max_ = 10;
    int32_t increment_ = 1;
    int32_t value_ = 0;
};

} // namespace zova::common

#include "PendingFormControls.h"

#include "Platform/Forms/Form.h"
#include "Platform/Forms/TextBox.h"

#include <algorithm>

namespace zova::common {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

void PendingTabStrip::setTabCaption(int32_t tab, String caption) {
    if (tab < 1 || tab > static_cast<int32_t>(tabs_.size()))
        throw AutomationError(err::SubscriptOutOfRange);
    tabs_[tab - 1] = std::move(caption);
}

Variant PendingTabStrip::property(StringView name, const Variant& index) const {
    if (is(name, "TabCaption")) {
        int32_t tab = index.isMissing() ? 1 : index.toLong();
        if (tab < 1 || tab > static_cast<int32_t>(tabs_.size()))
            throw AutomationError(err::SubscriptOutOfRange);
        return Variant(tabs_[tab - 1]);
    }
    return FormControl::property(name, index);
}

void PendingTabStrip::design(StringView setting, const Variant& value) {
    if (is(setting, "Tab"))
        tabs_.front() = value.toString();
    else
        FormControl::design(setting, value);
}

Variant PendingUpDown::property(StringView name, const Variant& index) const {
    if (is(name, "Value"))
        return Variant(value_);
    if (is(name, "Min"))
        return Variant(min_);
    if (is(name, "Max"))
        return Variant(max_);
    return FormControl::property(name, index);
}

void PendingUpDown::design(StringView setting, const Variant& value) {
    if (is(setting, "BuddyControl"))
        buddy_ = toUtf8(value.toString());
    else if (is(setting, "Min"))
        min_ = value.toLong();
    else if (is(setting, "Max"))
        max_ = value.toLong();
    else if (is(setting, "Increment"))
        increment_ = value.toLong();
    else if (is(setting, "Value"))
        value_ = value.toLong();
    else
        FormControl::design(setting, value);
}

void PendingUpDown::spin(bool up) {
    auto* box = dynamic_cast<forms::TextBox*>(form()->findWritten(buddy_));
    if (box) {
        double typed = 0;
        if (parseNumber(box->text(), typed))
            value_ = static_cast<int32_t>(std::clamp<double>(typed, min_, max_));
    }
    value_ = std::clamp(value_ + (up ? increment_ : -increment_), min_, max_);
    if (box)
        box->setText(fromUtf8(std::to_string(value_)));
}

} // namespace zova::common

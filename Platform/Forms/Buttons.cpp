#include "Buttons.h"

#include "Form.h"

#include <optional>

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

void CommandButton::setValue(bool on) {
    if (on && onClick)
        onClick();
}

Variant CommandButton::property(StringView name, const Variant& index) const {
    if (is(name, "Default"))
        return Variant(default_);
    if (is(name, "Cancel"))
        return Variant(cancel_);
    if (is(name, "Value"))
        return Variant(false);
    return FormControl::property(name, index);
}

void CommandButton::design(StringView setting, const Variant& value) {
    if (is(setting, "Default"))
        default_ = value.toBool();
    else if (is(setting, "Cancel"))
        cancel_ = value.toBool();
    else if (is(setting, "Picture"))
        picture_ = value.toString();
    else if (is(setting, "Style"))
        ; // how the button looks
    else
        FormControl::design(setting, value);
}

void CommandButton::click() {
    if (!usable())
        throw AuthorError(displayName() + " cannot be pressed: it is disabled or hidden");
    takeFocusForAuthor();
    if (onClick)
        onClick();
}

void OptionButton::setValue(bool on) {
    value_ = on;
    if (!on)
        return;
    if (Form* f = form())
        for (const auto& c : f->controls())
            if (c.get() != this && c->container() == container())
                if (auto* other = dynamic_cast<OptionButton*>(c.get()))
                    other->value_ = false;
    if (onClick)
        onClick();
}

Variant OptionButton::property(StringView name, const Variant& index) const {
    if (is(name, "Value"))
        return Variant(value_);
    return FormControl::property(name, index);
}

void OptionButton::design(StringView setting, const Variant& value) {
    if (is(setting, "Value"))
        value_ = value.toBool();
    else
        FormControl::design(setting, value);
}

void OptionButton::authorSet(const Variant& value) {
    setValue(value.toBool());
}

void OptionButton::click() {
    if (!usable())
        throw AuthorError(displayName() + " cannot be chosen: it is disabled or hidden");
    takeFocusForAuthor();
    setValue(true);
}

void CheckBox::setValue(int16_t value) {
    if (value < vbUnchecked || value > vbGrayed)
        throw AutomationError(err::InvalidPropertyValue);
    if (value == value_)
        return;
    value_ = value;
    if (onClick)
        onClick();
}

Variant CheckBox::property(StringView name, const Variant& index) const {
    if (is(name, "Value"))
        return Variant(value_);
    return FormControl::property(name, index);
}

void CheckBox::design(StringView setting, const Variant& value) {
    if (is(setting, "Value"))
        value_ = value.toInteger();
    else
        FormControl::design(setting, value);
}

void CheckBox::authorSet(const Variant& value) {
    if (value.isNumeric() || value.type() == VarType::Boolean) {
        setValue(value.toBool() ? vbChecked : vbUnchecked);
        return;
    }
    std::optional<int16_t> v;
    try {
        v = value.toInteger();
    } catch (const AutomationError&) {
        // Not a number: the author's mistake, as below.
    }
    if (!v || *v < vbUnchecked || *v > vbGrayed)
        throw AuthorError(displayName() + " takes 0, 1 or 2, not " + toUtf8(value.toString()));
    setValue(*v);
}

void CheckBox::click() {
    check(value_ == vbChecked ? vbUnchecked : vbChecked);
}

void CheckBox::check(int16_t value) {
    if (!usable())
        throw AuthorError(displayName() + " cannot be checked: it is disabled or hidden");
    if (value != vbUnchecked && value != vbChecked)
        throw AuthorError("a check box is checked with 0 or 1");
    takeFocusForAuthor();
    setValue(value);
}

} // namespace zova::forms

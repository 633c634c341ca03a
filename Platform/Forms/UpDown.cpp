#include "UpDown.h"

#include "Form.h"
#include "TextBox.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zova::forms {

namespace {

bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}

// The whole number a box shows (blanks around it allowed); none for any other text.
std::optional<int64_t> shownNumber(StringView text) {
    std::string s = toUtf8(text);
    auto first = s.find_first_not_of(' ');
    auto last = s.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    s = s.substr(first, last - first + 1);
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return n;
}

} // namespace

void UpDown::setIncrement(int32_t step) {
    if (step < 1)
        throw AutomationError(err::InvalidPropertyValue);
    increment_ = step;
}

TextBox* UpDown::buddy() const {
    if (buddyName_.empty() || !form())
        return nullptr;
    return dynamic_cast<TextBox*>(form()->findWritten(buddyName_));
}

void UpDown::writeBuddy() {
    if (TextBox* box = buddy())
        box->setText(fromUtf8(std::to_string(value_)));
}

void UpDown::setValue(int32_t v) {
    if (v < low() || v > high())
        throw AutomationError(err::InvalidPropertyValue);
    bool changed = v != value_;
    value_ = v;
    writeBuddy();
    if (changed && onChange)
        onChange();
}

void UpDown::clickArrow(bool up) {
    int64_t from = value_;
    if (TextBox* box = buddy())
        from = std::clamp<int64_t>(shownNumber(box->text()).value_or(value_), low(), high());
    int64_t step = (min_ <= max_) == up ? increment_ : -int64_t(increment_);
    int64_t to = std::clamp<int64_t>(from + step, low(), high());
    if (to != value_ || (buddy() && buddy()->text() != fromUtf8(std::to_string(to))))
        setValue(static_cast<int32_t>(to));
    if (up && onUpClick)
        onUpClick();
    if (!up && onDownClick)
        onDownClick();
}

Variant UpDown::property(StringView name, const Variant& index) const {
    if (is(name, "Min"))
        return Variant(min_);
    if (is(name, "Max"))
        return Variant(max_);
    if (is(name, "Increment"))
        return Variant(increment_);
    if (is(name, "Value"))
        return Variant(value_);
    if (is(name, "BuddyControl"))
        return Variant(fromUtf8(buddyName_));
    return FormControl::property(name, index);
}

void UpDown::design(StringView setting, const Variant& value) {
    if (is(setting, "Min"))
        min_ = value.toLong();
    else if (is(setting, "Max"))
        max_ = value.toLong();
    else if (is(setting, "Increment"))
        setIncrement(value.toLong());
    else if (is(setting, "Value"))
        value_ = value.toLong();
    else if (is(setting, "BuddyControl"))
        buddyName_ = toUtf8(value.toString());
    else
        FormControl::design(setting, value);
}

void UpDown::authorSet(const Variant& value) {
    std::optional<int32_t> v;
    try {
        v = value.toLong();
    } catch (const AutomationError&) {
        // Not a number, or none in the range of any: the author's mistake, as below.
    }
    if (!v || *v < low() || *v > high())
        throw AuthorError(displayName() + " takes a whole number from " + std::to_string(low()) +
                          " to " + std::to_string(high()) + ", not " + toUtf8(value.toString()));
    setValue(*v);
}

void UpDown::spin(bool up) {
    takeFocusForAuthor();
    clickArrow(up);
}

} // namespace zova::forms

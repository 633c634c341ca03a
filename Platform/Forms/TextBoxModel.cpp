#include "TextBoxModel.h"

#include "../Automation/AutomationError.h"

#include <algorithm>

namespace zova::forms {

void TextBoxModel::setText(String text) {
    setTextSilently(std::move(text));
    changed();
}

void TextBoxModel::setTextSilently(String text) {
    if (maxLength_ > 0 && text.size() > static_cast<size_t>(maxLength_))
        text.resize(static_cast<size_t>(maxLength_));
    // Swapped, not move-assigned: a short text moved in would leave the old text's storage
    // (a whole document, say) held; here it goes with `text`.
    text_.swap(text);
    selStart_ = 0;
    selLength_ = 0;
}

void TextBoxModel::setSelStart(int32_t pos) {
    if (pos < 0)
        throw AutomationError(err::InvalidPropertyValue);
    selStart_ = std::min<int32_t>(pos, static_cast<int32_t>(text_.size()));
    selLength_ = 0;
}

void TextBoxModel::setSelLength(int32_t len) {
    if (len < 0)
        throw AutomationError(err::InvalidPropertyValue);
    selLength_ = std::min<int32_t>(len, static_cast<int32_t>(text_.size()) - selStart_);
}

String TextBoxModel::selText() const {
    return text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void TextBoxModel::setSelText(StringView text) {
    StringView insert = text;
    if (maxLength_ > 0) {
        auto room = static_cast<size_t>(
            std::max<int32_t>(0, maxLength_ - static_cast<int32_t>(text_.size()) + selLength_));
        insert = insert.substr(0, std::min(room, insert.size()));
    }
    text_.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), insert);
    selStart_ += static_cast<int32_t>(insert.size());
    selLength_ = 0;
    changed();
}

void TextBoxModel::setMaxLength(int32_t n) {
    if (n < 0)
        throw AutomationError(err::InvalidPropertyValue);
    maxLength_ = n;
}

void TextBoxModel::changed() {
    if (onChange)
        onChange();
}

} // namespace zova::forms

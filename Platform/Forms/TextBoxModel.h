// The behaviour of a text box that every handler of the system relies on: the host's
// document and the dialogs' text boxes share this one implementation.
#pragma once

#include "../Automation/Strings.h"

#include <cstdint>
#include <functional>

namespace zova::forms {

class TextBoxModel {
public:
    const String& text() const { return text_; }
    // Replaces the whole text; the caret goes to 0 with nothing selected. Raises Change,
    // even when the text is the same.
    void setText(String text);
    int32_t selStart() const { return selStart_; }
    // Moves the caret (a position past the end stops at the end) and empties the
    // selection; a negative position is 380.
    void setSelStart(int32_t pos);
    int32_t selLength() const { return selLength_; }
    // Selects that many characters from the caret (stops at the end); negative is 380.
    void setSelLength(int32_t len);
    String selText() const;
    // Replaces the selection and leaves the caret after the new text, nothing selected.
    // Raises Change.
    void setSelText(StringView text);
    // Limits typed text and assignments; 0 is no limit.
    int32_t maxLength() const { return maxLength_; }
    void setMaxLength(int32_t n);

    // The platform's own path: changes the text without raising Change.
    void setTextSilently(String text);

    // Raised after every change of the text by Text or SelText.
    std::function<void()> onChange;

private:
    void changed();
    String text_;
    int32_t selStart_ = 0;
    int32_t selLength_ = 0;
    int32_t maxLength_ = 0;
};

} // namespace zova::forms

// A text box: the shared text-box behaviour (TextBoxModel) with what a form adds: Locked,
// MaxLength, PasswordChar, MultiLine, and the key events.
#pragma once

#include "FormControl.h"
#include "TextBoxModel.h"
#include "TextDocument.h"

#include <memory>

namespace zova::forms {

class TextBox : public FormControl {
public:
    TextBox();
    const char* kindName() const override { return "TextBox"; }

    const String& text() const { return model_->text(); }
    // Raises Change, also with the same text and also from inside a Change handler.
    void setText(String text) { model_->setText(std::move(text)); }
    int32_t selStart() const { return model_->selStart(); }
    void setSelStart(int32_t pos) { model_->setSelStart(pos); }
    int32_t selLength() const { return model_->selLength(); }
    void setSelLength(int32_t len) { model_->setSelLength(len); }
    String selText() const { return model_->selText(); }
    void setSelText(StringView text) { model_->setSelText(text); }

    // A locked box takes no typing; the program can still assign its text.
    bool locked() const { return locked_; }
    void setLocked(bool on) { locked_ = on; }
    bool takesInput() const override { return !locked_; }
    int32_t maxLength() const { return model_->maxLength(); }
    void setMaxLength(int32_t n) { model_->setMaxLength(n); }
    const String& passwordChar() const { return passwordChar_; }
    void setPasswordChar(String c) { passwordChar_ = std::move(c); }
    // Fixed by the design.
    bool multiLine() const { return multiLine_; }
    // 0 none, 1 horizontal, 2 vertical, 3 both; fixed by the design.
    int16_t scrollBars() const { return scrollBars_; }

    TextBoxModel& model() { return *model_; }
    // The box reached late-bound (Text, SelStart, SelLength, SelText), as a dialog lends
    // it to hosted controls for their document. Always the same object.
    std::shared_ptr<TextDocument> document();

    std::function<void()> onChange;
    // The key's code in the 8-bit code page, by reference: zeroed, the key is discarded.
    std::function<void(int16_t& KeyAscii)> onKeyPress;
    std::function<void(int16_t& KeyCode, int16_t Shift)> onKeyDown;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;

    void authorSet(const Variant& value) override;
    void typeChar(char16_t ch) override;
    void pressKey(int16_t keyCode) override;
    void selectText(int32_t start, int32_t length) override;
    void selectForKeyboardFocus() override;
    bool masksText() const override { return !passwordChar_.empty(); }

private:
    std::shared_ptr<TextBoxModel> model_;
    std::shared_ptr<TextDocument> document_;
    bool locked_ = false;
    bool multiLine_ = false;
    int16_t scrollBars_ = 0;
    String passwordChar_;
};

} // namespace zova::forms

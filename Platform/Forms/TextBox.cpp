#include "TextBox.h"

#include "KeyTyping.h"

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

TextBox::TextBox() : model_(std::make_shared<TextBoxModel>()) {
    model_->onChange = [this] {
        if (onChange)
            onChange();
    };
}

std::shared_ptr<TextDocument> TextBox::document() {
    if (!document_)
        document_ = std::make_shared<TextDocument>(model_);
    return document_;
}

Variant TextBox::property(StringView name, const Variant& index) const {
    if (is(name, "Text"))
        return Variant(text());
    if (is(name, "SelStart"))
        return Variant(selStart());
    if (is(name, "SelLength"))
        return Variant(selLength());
    if (is(name, "SelText"))
        return Variant(selText());
    if (is(name, "Locked"))
        return Variant(locked_);
    if (is(name, "MaxLength"))
        return Variant(maxLength());
    if (is(name, "PasswordChar"))
        return Variant(passwordChar_);
    if (is(name, "MultiLine"))
        return Variant(multiLine_);
    if (is(name, "ScrollBars"))
        return Variant(scrollBars_);
    return FormControl::property(name, index);
}

void TextBox::design(StringView setting, const Variant& value) {
    if (is(setting, "Text"))
        model_->setTextSilently(value.toString());
    else if (is(setting, "Locked"))
        locked_ = value.toBool();
    else if (is(setting, "MaxLength"))
        model_->setMaxLength(value.toLong());
    else if (is(setting, "PasswordChar"))
        passwordChar_ = value.toString().substr(0, 1);
    else if (is(setting, "MultiLine"))
        multiLine_ = value.toBool();
    else if (is(setting, "ScrollBars"))
        scrollBars_ = value.toInteger();
    else if (is(setting, "HideSelection"))
        ; // how the box looks
    else
        FormControl::design(setting, value);
}

void TextBox::authorSet(const Variant& value) {
    setText(value.toString());
}

void TextBox::typeChar(char16_t ch) {
    if ((ch == u'\r' || ch == u'\n') && pressedDialogButton(vbKeyReturn))
        return;
    typeInto({*model_, locked_, multiLine_, &onKeyPress, &onKeyDown}, ch);
}

void TextBox::pressKey(int16_t keyCode) {
    if (pressedDialogButton(keyCode))
        return;
    pressKeyIn({*model_, locked_, multiLine_, &onKeyPress, &onKeyDown}, keyCode);
}

void TextBox::selectText(int32_t start, int32_t length) {
    setSelStart(start);
    setSelLength(length);
}

// One line or several, as the Tab key selects in an edit box.
void TextBox::selectForKeyboardFocus() {
    selectText(0, static_cast<int32_t>(model_->text().size()));
}

} // namespace zova::forms

// The controls that show and hold: the frame (a disabled frame disables what it holds),
// the label (Caption, ForeColor) and the picture box (a container with a picture).
#pragma once

#include "Buttons.h"

namespace zova::forms {

class Frame : public CaptionedControl {
public:
    const char* kindName() const override { return "Frame"; }
    bool isContainer() const override { return true; }
    bool canTakeFocus() const override { return false; }
};

class Label : public CaptionedControl {
public:
    const char* kindName() const override { return "Label"; }
    bool canTakeFocus() const override { return false; }
    std::function<void()> onClick;
};

class PictureBox : public FormControl {
public:
    const char* kindName() const override { return "PictureBox"; }
    bool isContainer() const override { return true; }
    bool canTakeFocus() const override { return false; }
    // The picture, by the name of its resource or file.
    const String& picture() const { return picture_; }
    void setPicture(String picture) { picture_ = std::move(picture); }

    std::function<void()> onClick;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;

private:
    String picture_;
};

} // namespace zova::forms

// The controls that show and hold: the frame (a disabled frame disables what it holds),
// the label (Caption, ForeColor, Alignment, BackStyle) and the picture box (a container
// with a picture).
#pragma once

#include "Buttons.h"

namespace zova::forms {

class Frame : public CaptionedControl {
public:
    const char* kindName() const override { return "Frame"; }
    bool isContainer() const override { return true; }
    bool canTakeFocus() const override { return false; }
};

// Where a label's caption sits in its box.
inline constexpr int16_t vbLeftJustify = 0;
inline constexpr int16_t vbRightJustify = 1;
inline constexpr int16_t vbCenter = 2;
// Whether a label paints its back colour or lets what is behind it show.
inline constexpr int16_t vbTransparent = 0;
inline constexpr int16_t vbOpaque = 1;

class Label : public CaptionedControl {
public:
    const char* kindName() const override { return "Label"; }
    bool canTakeFocus() const override { return false; }

    int16_t alignment() const { return alignment_; }
    // 380 outside vbLeftJustify to vbCenter.
    void setAlignment(int16_t alignment);
    int16_t backStyle() const { return backStyle_; }
    // 380 outside vbTransparent and vbOpaque.
    void setBackStyle(int16_t backStyle);

    std::function<void()> onClick;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;

private:
    int16_t alignment_ = vbLeftJustify;
    int16_t backStyle_ = vbOpaque;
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

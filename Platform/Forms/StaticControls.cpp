#include "StaticControls.h"

namespace zova::forms {

void Label::setAlignment(int16_t alignment) {
    if (alignment < vbLeftJustify || alignment > vbCenter)
        throw AutomationError(err::InvalidPropertyValue);
    alignment_ = alignment;
}

void Label::setBackStyle(int16_t backStyle) {
    if (backStyle != vbTransparent && backStyle != vbOpaque)
        throw AutomationError(err::InvalidPropertyValue);
    backStyle_ = backStyle;
}

Variant Label::property(StringView name, const Variant& index) const {
    if (equalsNoCase("Alignment", name))
        return Variant(alignment_);
    if (equalsNoCase("BackStyle", name))
        return Variant(backStyle_);
    return FormControl::property(name, index);
}

void Label::design(StringView setting, const Variant& value) {
    if (equalsNoCase("Alignment", setting))
        setAlignment(value.toInteger());
    else if (equalsNoCase("BackStyle", setting))
        setBackStyle(value.toInteger());
    else
        FormControl::design(setting, value);
}

Variant PictureBox::property(StringView name, const Variant& index) const {
    if (equalsNoCase("Picture", name))
        return Variant(picture_);
    return FormControl::property(name, index);
}

void PictureBox::design(StringView setting, const Variant& value) {
    if (equalsNoCase("Picture", setting))
        picture_ = value.toString();
    else
        FormControl::design(setting, value);
}

} // namespace zova::forms

#include "StaticControls.h"

namespace zova::forms {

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

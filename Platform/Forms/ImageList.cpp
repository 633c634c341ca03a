#include "ImageList.h"

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

Variant ListImage::property(StringView name, const Variant& index) const {
    if (is(name, "Tag"))
        return Variant(tag_);
    return CollectionMember::property(name, index);
}

int32_t insertionIndex(const Variant& index, int32_t count) {
    if (index.isMissing() || index.isEmpty())
        return count + 1;
    if (!index.isNumeric())
        throw AutomationError(err::TypeMismatch);
    int32_t i = index.toLong();
    if (i < 1 || i > count + 1)
        throwCommonControlError(ccerr::IndexOutOfBounds);
    return i;
}

ListImage& ImageList::add(const Variant& index, const Variant& key, String picture) {
    int32_t at = insertionIndex(index, images_.count());
    images_.checkNewKey(key);
    auto image = std::make_shared<ListImage>();
    image->setPicture(std::move(picture));
    images_.insert(at, image, key);
    return *image;
}

const PropertyHolder* ImageList::child(StringView name, const Variant& index) const {
    if (is(name, "ListImages"))
        return images_.reach(index);
    return FormControl::child(name, index);
}

void ImageList::design(StringView setting, const Variant& value) {
    if (is(setting, "ListImage"))
        add(Variant::missing(), value, value.toString());
    else
        FormControl::design(setting, value);
}

void checkPictureReference(const ImageList* images, const Variant& picture) {
    if (picture.isMissing() || picture.isEmpty())
        return;
    if (!images)
        throwCommonControlError(ccerr::ImageListNotInitialized);
    images->listImage(picture);
}

} // namespace zova::forms

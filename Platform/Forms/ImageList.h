// An image list: the pictures that tree views and list views show, by key or by number.
// A picture is known by its name; nothing is drawn.
#pragma once

#include "FormControl.h"
#include "KeyedCollection.h"

namespace zova::forms {

class ListImage : public CollectionMember {
public:
    const String& picture() const { return picture_; }
    void setPicture(String picture) { picture_ = std::move(picture); }
    const String& tag() const { return tag_; }
    void setTag(String tag) { tag_ = std::move(tag); }

    // Index, Key, Tag.
    Variant property(StringView name, const Variant& index) const override;

private:
    String picture_;
    String tag_;
};

class ImageList : public FormControl {
public:
    const char* kindName() const override { return "ImageList"; }
    bool canTakeFocus() const override { return false; }

    // ListImages.Add(Index, Key, Picture): a missing index appends; 35600 for an index
    // beyond the end, 35602 for a key already there.
    ListImage& add(const Variant& index, const Variant& key, String picture);
    // ListImages(number or key): 35600 / 35601 when absent.
    ListImage& listImage(const Variant& indexOrKey) const { return images_.item(indexOrKey); }
    const KeyedCollection<ListImage>& listImages() const { return images_; }
    void remove(const Variant& indexOrKey) { images_.remove(&images_.item(indexOrKey)); }
    void clear() { images_.clear(); }

    // `ListImages(2).Key`, `ListImages.Count`.
    const PropertyHolder* child(StringView name, const Variant& index) const override;
    // ("ListImage", "Closed") adds a picture under that key, in order.
    void design(StringView setting, const Variant& value) override;

private:
    KeyedCollection<ListImage> images_;
};

// Picture references of tree nodes and list items: a key or a number of the image list
// the control is bound to; none (Empty, Missing) is always right. 35613 when the control
// has no image list, 35600 / 35601 when the list has no such picture.
void checkPictureReference(const ImageList* images, const Variant& picture);

// A member's place for an Add: a missing or empty index appends; 35600 outside 1 to
// count + 1.
int32_t insertionIndex(const Variant& index, int32_t count);

} // namespace zova::forms

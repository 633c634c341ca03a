/*
 * Holds a list view's items and column headers in two keyed collections, plus one selected-item
 * pointer that must be dropped whenever its item leaves. Image lists are bound by name and looked
 * up on the form at each use. Sorting reorders the item collection by item text or by a sub-item
 * column, and happens whenever Sorted, SortKey or SortOrder is set through its setter or an item
 * is added. pick and dblClick simulate the author's clicks and raise MouseDown, ItemClick, Click
 * and DblClick.
 */
#include "ListView.h"

#include "Form.h"
#include "ImageList.h"

#include <algorithm>

namespace zova::forms {

namespace {

bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}

// Turns an omitted argument into an empty Variant, so an omitted Text or picture is stored as
// Empty rather than as the missing marker.
Variant given(const Variant& v) {
    return v.isMissing() ? Variant() : v;
}

} // namespace

// --- ListItem

void ListItem::setIcon(const Variant& picture) {
    // The picture is checked against the list's bound image list before it is stored, so a bad
    // reference leaves the old icon in place.
    checkPictureReference(list_->icons(), picture);
    icon_ = given(picture);
}

void ListItem::setSmallIcon(const Variant& picture) {
    checkPictureReference(list_->smallIcons(), picture);
    smallIcon_ = given(picture);
}

// The selection is one pointer held by the list, so selecting an item deselects the previous one.
bool ListItem::selected() const {
    return list_->selected_ == this;
}

void ListItem::setSelected(bool on) {
    if (on)
        list_->selected_ = this;
    else if (selected())
        list_->selected_ = nullptr;
}

String ListItem::subItem(int32_t index) const {
    // SubItems runs from 1 to the column count less one. With 3 columns, only 1 and 2 are valid. A
    // sub-item never set reads as empty text.
    if (index < 1 || index >= list_->columns_.count())
        throw AutomationError(err::InvalidPropertyValue);
    auto i = static_cast<size_t>(index - 1);
    return i < subItems_.size() ? subItems_[i] : String();
}

void ListItem::setSubItem(int32_t index, String text) {
    if (index < 1 || index >= list_->columns_.count())
        throw AutomationError(err::InvalidPropertyValue);
    auto i = static_cast<size_t>(index - 1);
    // The vector grows on demand, so setting SubItems(2) first leaves SubItems(1) empty.
    if (subItems_.size() <= i)
        subItems_.resize(i + 1);
    subItems_[i] = std::move(text);
}

Variant ListItem::property(StringView name, const Variant& index) const {
    if (is(name, "Text"))
        return Variant(text_);
    if (is(name, "Tag"))
        return Variant(tag_);
    if (is(name, "Selected"))
        return Variant(selected());
    if (is(name, "Icon"))
        return icon_;
    if (is(name, "SmallIcon"))
        return smallIcon_;
    if (is(name, "SubItems"))
        return Variant(subItem(index.toLong()));
    return CollectionMember::property(name, index);
}

// --- ColumnHeader

Variant ColumnHeader::property(StringView name, const Variant& index) const {
    if (is(name, "Text"))
        return Variant(text_);
    if (is(name, "Width"))
        return Variant(width_);
    return CollectionMember::property(name, index);
}

// --- ListView

ImageList* ListView::imageListNamed(const std::string& name) const {
    // An empty name or a control not yet on a form yields no image list.
    if (name.empty() || !form())
        return nullptr;
    return dynamic_cast<ImageList*>(form()->findControl(name, -1));
}

ImageList* ListView::icons() const {
    return imageListNamed(iconsName_);
}
ImageList* ListView::smallIcons() const {
    return imageListNamed(smallIconsName_);
}

ListItem& ListView::addItem(const Variant& index, const Variant& key, const Variant& text,
                            const Variant& icon, const Variant& smallIcon) {
    // The position, the key and both pictures are all checked before the item is made, so a failed
    // Add leaves the list unchanged.
    int32_t at = insertionIndex(index, items_.count());
    items_.checkNewKey(key);
    checkPictureReference(icons(), icon);
    checkPictureReference(smallIcons(), smallIcon);
    auto item = std::make_shared<ListItem>(*this);
    item->text_ = given(text).toString();
    item->icon_ = given(icon);
    item->smallIcon_ = given(smallIcon);
    ListItem* raw = item.get();
    items_.insert(at, std::move(item), key);
    // In a sorted list the item is re-sorted at once. Because the sort is stable, its requested
    // position only decides its place among items with equal sort texts.
    if (sorted_)
        sortItems();
    return *raw;
}

void ListView::removeItem(const Variant& indexOrKey) {
    ListItem& item = items_.item(indexOrKey);
    // The selection is a raw pointer, so it is cleared before the collection drops the item.
    if (selected_ == &item)
        selected_ = nullptr;
    items_.remove(&item);
}

void ListView::clearItems() {
    selected_ = nullptr;
    items_.clear();
}

ColumnHeader& ListView::addColumn(const Variant& index, const Variant& key, const Variant& text,
                                  const Variant& width) {
    int32_t at = insertionIndex(index, columns_.count());
    columns_.checkNewKey(key);
    auto column = std::make_shared<ColumnHeader>();
    column->text_ = given(text).toString();
    // An omitted or Empty width keeps the default of 1440 twips.
    if (!width.isMissing() && !width.isEmpty())
        column->width_ = width.toLong();
    ColumnHeader* raw = column.get();
    columns_.insert(at, std::move(column), key);
    return *raw;
}

String ListView::sortText(const ListItem& item) const {
    // Sort key 0 uses the item text. Key n uses sub-item n, and a missing sub-item sorts as empty
    // text, before any other text. Texts are lowered in ASCII, so case is ignored.
    if (sortKey_ <= 0)
        return toLowerAscii(item.text_);
    auto i = static_cast<size_t>(sortKey_ - 1);
    return i < item.subItems_.size() ? toLowerAscii(item.subItems_[i]) : String();
}

void ListView::sortItems() {
    auto order = items_.items();
    // Descending order swaps the operands rather than negating the comparison, which keeps a
    // strict weak order for stable_sort.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return sortOrder_ == lvwDescending ? sortText(*b) < sortText(*a)
                                           : sortText(*a) < sortText(*b);
    });
    items_.reorder(std::move(order));
}

void ListView::setSorted(bool on) {
    sorted_ = on;
    if (on)
        sortItems();
}

void ListView::setSortKey(int16_t column) {
    // No upper bound is checked. A key past an item's sub-items makes that item sort as empty
    // text.
    if (column < 0)
        throw AutomationError(err::InvalidPropertyValue);
    sortKey_ = column;
    if (sorted_)
        sortItems();
}

void ListView::setSortOrder(int16_t order) {
    if (order != lvwAscending && order != lvwDescending)
        throw AutomationError(err::InvalidPropertyValue);
    sortOrder_ = order;
    if (sorted_)
        sortItems();
}

void ListView::clickColumn(int32_t index) {
    // The number counts from 1. An unknown column throws 35600 before ColumnClick is raised.
    ColumnHeader& column = columns_.item(Variant(index));
    if (onColumnClick)
        onColumnClick(column);
}

Variant ListView::property(StringView name, const Variant& index) const {
    if (is(name, "View"))
        return Variant(view_);
    if (is(name, "Sorted"))
        return Variant(sorted_);
    if (is(name, "SortKey"))
        return Variant(sortKey_);
    if (is(name, "SortOrder"))
        return Variant(sortOrder_);
    return FormControl::property(name, index);
}

const PropertyHolder* ListView::child(StringView name, const Variant& index) const {
    // ListItems with no index yields the collection itself, so ListItems.Count works. With an
    // index, it yields the member.
    if (is(name, "ListItems"))
        return items_.reach(index);
    if (is(name, "ColumnHeaders"))
        return columns_.reach(index);
    if (is(name, "SelectedItem")) {
        if (!selected_)
            throw AutomationError(err::ObjectNotSet);
        return selected_;
    }
    return FormControl::child(name, index);
}

void ListView::design(StringView setting, const Variant& value) {
    // Design settings are stored directly, without the setters' checks or re-sorting. ColumnWidth
    // applies to the column added last and is ignored while there are no columns.
    if (is(setting, "Icons"))
        iconsName_ = toUtf8(value.toString());
    else if (is(setting, "SmallIcons"))
        smallIconsName_ = toUtf8(value.toString());
    else if (is(setting, "View"))
        view_ = value.toInteger();
    else if (is(setting, "Sorted"))
        sorted_ = value.toBool();
    else if (is(setting, "SortKey"))
        sortKey_ = value.toInteger();
    else if (is(setting, "SortOrder"))
        sortOrder_ = value.toInteger();
    else if (is(setting, "ColumnHeader"))
        addColumn(Variant::missing(), Variant::missing(), value);
    else if (is(setting, "ColumnWidth") && columns_.count() > 0)
        columns_.item(Variant(columns_.count())).setWidth(value.toLong());
    else
        FormControl::design(setting, value);
}

void ListView::pick(const Variant& textOrIndex) {
    std::shared_ptr<ListItem> item;
    // A string picks the first item whose text matches exactly, case included. A number counts
    // from 0, unlike Index.
    if (textOrIndex.type() == VarType::String) {
        for (const auto& i : items_.items())
            if (i->text_ == textOrIndex.toString()) {
                item = i;
                break;
            }
    } else if (textOrIndex.isNumeric()) {
        int32_t n = textOrIndex.toLong();
        if (n >= 0 && n < items_.count())
            item = items_.items()[static_cast<size_t>(n)];
    }
    if (!item)
        throw AuthorError(displayName() + " has no item " + toUtf8(textOrIndex.toString()));
    takeFocusForAuthor();
    // The row from 0 gives the MouseDown y. For example, the third item is row 2, giving 255*2+120
    // = 630, with button 1 and x 120.
    double row = static_cast<double>(items_.indexOf(item.get()) - 1);
    if (onMouseDown)
        onMouseDown(1, 0, 120, 255 * row + 120);
    // A MouseDown handler may remove the item. Its index is then 0, and no selection or further
    // event follows.
    if (item->index() == 0)
        return;
    selected_ = item.get();
    if (onItemClick)
        onItemClick(*item);
    if (onClick)
        onClick();
}

void ListView::dblClick() {
    // Double-click needs a selection made earlier, either by pick or by the program.
    if (!selected_)
        throw AuthorError(displayName() + " has no chosen item to double-click");
    takeFocusForAuthor();
    if (onDblClick)
        onDblClick();
}

} // namespace zova::forms

// A list view: items with a text, pictures, a tag and sub-items under column headers; one
// selected item; sorting by a column; and the events of a click on an item, a click, a
// double-click and a click on a column header.
#pragma once

#include "FormControl.h"
#include "KeyedCollection.h"

namespace zova::forms {

class ImageList;
class ListView;

inline constexpr int16_t lvwIcon = 0;
inline constexpr int16_t lvwSmallIcon = 1;
inline constexpr int16_t lvwList = 2;
inline constexpr int16_t lvwReport = 3;
inline constexpr int16_t lvwAscending = 0;
inline constexpr int16_t lvwDescending = 1;

class ListItem : public CollectionMember {
public:
    explicit ListItem(ListView& list) : list_(&list) {}

    const String& text() const { return text_; }
    void setText(String text) { text_ = std::move(text); }
    const Variant& icon() const { return icon_; }
    const Variant& smallIcon() const { return smallIcon_; }
    // 35613 / 35600 / 35601 for a picture the bound image list has not.
    void setIcon(const Variant& picture);
    void setSmallIcon(const Variant& picture);
    const String& tag() const { return tag_; }
    void setTag(String tag) { tag_ = std::move(tag); }
    // The list's selected item; selecting from the program raises no event.
    bool selected() const;
    void setSelected(bool on);
    // SubItems(1 ...): the texts under the columns after the first; 380 outside 1 to the
    // number of columns less one.
    String subItem(int32_t index) const;
    void setSubItem(int32_t index, String text);

    // Text, Key, Index, Tag, Selected, Icon, SmallIcon, SubItems(n).
    Variant property(StringView name, const Variant& index) const override;

private:
    friend class ListView;
    ListView* list_;
    String text_;
    Variant icon_;
    Variant smallIcon_;
    String tag_;
    std::vector<String> subItems_;
};

class ColumnHeader : public CollectionMember {
public:
    const String& text() const { return text_; }
    void setText(String text) { text_ = std::move(text); }
    int32_t width() const { return width_; }
    void setWidth(int32_t twips) { width_ = twips; }

    // Text, Key, Index, Width.
    Variant property(StringView name, const Variant& index) const override;

private:
    friend class ListView;
    String text_;
    int32_t width_ = 1440;
};

class ListView : public FormControl {
public:
    const char* kindName() const override { return "ListView"; }

    // ListItems.Add(Index, Key, Text, Icon, SmallIcon): a missing index appends (a sorted
    // list puts the item in its order). Fails before anything changes, as the tree does.
    ListItem& addItem(const Variant& index = Variant::missing(),
                      const Variant& key = Variant::missing(),
                      const Variant& text = Variant::missing(),
                      const Variant& icon = Variant::missing(),
                      const Variant& smallIcon = Variant::missing());
    void removeItem(const Variant& indexOrKey);
    void clearItems();
    ListItem& listItem(const Variant& indexOrKey) const { return items_.item(indexOrKey); }
    const KeyedCollection<ListItem>& listItems() const { return items_; }

    // ColumnHeaders.Add(Index, Key, Text, Width).
    ColumnHeader& addColumn(const Variant& index = Variant::missing(),
                            const Variant& key = Variant::missing(),
                            const Variant& text = Variant::missing(),
                            const Variant& width = Variant::missing());
    ColumnHeader& columnHeader(const Variant& indexOrKey) const {
        return columns_.item(indexOrKey);
    }
    const KeyedCollection<ColumnHeader>& columnHeaders() const { return columns_; }

    ListItem* selectedItem() const { return selected_; }
    void setSelectedItem(ListItem* item) { selected_ = item; }

    int16_t view() const { return view_; }
    void setView(int16_t view) { view_ = view; }
    // With Sorted True the items stand in the order of the sort key's column (0 the item
    // texts, n the sub-items n), ascending or descending, without regard to case; setting
    // any of the three sorts again.
    bool sorted() const { return sorted_; }
    void setSorted(bool on);
    int16_t sortKey() const { return sortKey_; }
    void setSortKey(int16_t column);
    int16_t sortOrder() const { return sortOrder_; }
    void setSortOrder(int16_t order);

    ImageList* icons() const;
    ImageList* smallIcons() const;

    // The extended styles of the list's window (the LVS_EX_ bits); none at first.
    int32_t extendedStyle() const { return extendedStyle_; }
    void setExtendedStyle(int32_t style) { extendedStyle_ = style; }
    // The font of the column header: the list's own font until the header is given one.
    const FontSpec& headerFont() const { return headerFont_ ? *headerFont_ : font(); }
    void setHeaderFont(FontSpec font) { headerFont_ = std::move(font); }

    std::function<void(ListItem& Item)> onItemClick;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(ColumnHeader& ColumnHeader)> onColumnClick;
    std::function<void(int16_t Button, int16_t Shift, double x, double y)> onMouseDown;

    // The author clicks a column header: ColumnClick.
    void clickColumn(int32_t index);

    // View, Sorted, SortKey, SortOrder; ListItems(...), ColumnHeaders(...), SelectedItem as
    // steps of a path.
    Variant property(StringView name, const Variant& index) const override;
    const PropertyHolder* child(StringView name, const Variant& index) const override;
    // ("Icons" / "SmallIcons", name of an image list), ("View", n), ("Sorted", b),
    // ("SortKey", n), ("SortOrder", n), ("ColumnHeader", text) adding a column and
    // ("ColumnWidth", twips) for the column added last.
    void design(StringView setting, const Variant& value) override;

    // `pick`: the item by its text or its number from 0, clicked: MouseDown, ItemClick,
    // Click. `dblclick`: DblClick on the chosen item.
    void pick(const Variant& textOrIndex) override;
    void dblClick() override;

private:
    friend class ListItem;
    void sortItems();
    String sortText(const ListItem& item) const;
    ImageList* imageListNamed(const std::string& name) const;

    KeyedCollection<ListItem> items_;
    KeyedCollection<ColumnHeader> columns_;
    ListItem* selected_ = nullptr;
    int16_t view_ = lvwIcon;
    bool sorted_ = false;
    int16_t sortKey_ = 0;
    int16_t sortOrder_ = lvwAscending;
    int32_t extendedStyle_ = 0;
    std::optional<FontSpec> headerFont_;
    std::string iconsName_;
    std::string smallIconsName_;
};

} // namespace zova::forms

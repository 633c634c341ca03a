/*
 * Keeps a list box's selection number in step with its item list. Adding or removing items moves
 * listIndex_ so that it still names the same item. Assigning ListIndex or picking an item raises
 * Click. Properties are read by name, ignoring case, and any other name falls back to FormControl.
 */
#include "ListBox.h"

#include "ComboBox.h"

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

void ListBox::addItem(String item, int32_t index) {
    // The position that items_.add reports is used, because it may differ from the one asked for.
    // For example, with the selection at 2, an item added at 1 moves the selection to 3.
    int32_t at = items_.add(std::move(item), index);
    if (listIndex_ >= at)
        ++listIndex_;
}

void ListBox::removeItem(int32_t index) {
    items_.remove(index);
    // Removing the selected item clears the selection. Removing an item before it shifts it down:
    // removing 1 with the selection at 3 gives 2.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
}

void ListBox::clear() {
    items_.clear();
    listIndex_ = -1;
}

void ListBox::setListIndex(int32_t index) {
    // -1, meaning no selection, is allowed. A number past the last item fails before anything
    // changes. Click is raised even when the number is unchanged.
    if (index < -1 || index >= items_.count())
        throw AutomationError(err::InvalidPropertyValue);
    listIndex_ = index;
    if (onClick)
        onClick();
}

String ListBox::text() const {
    return listIndex_ >= 0 ? items_.text(listIndex_) : String();
}

Variant ListBox::property(StringView name, const Variant& index) const {
    if (is(name, "Text"))
        return Variant(text());
    if (is(name, "ListIndex"))
        return Variant(listIndex_);
    if (is(name, "ListCount"))
        return Variant(items_.count());
    if (is(name, "List") || is(name, "ItemData")) {
        if (index.isMissing())
            throw AutomationError(err::ArgumentNotOptional);
        return is(name, "List") ? Variant(items_.text(index.toLong()))
                                : Variant(items_.itemData(index.toLong()));
    }
    if (is(name, "NewIndex"))
        return Variant(items_.newIndex());
    if (is(name, "Sorted"))
        return Variant(items_.sorted());
    return FormControl::property(name, index);
}

void ListBox::design(StringView setting, const Variant& value) {
    if (is(setting, "Sorted"))
        items_.setSorted(value.toBool());
    else if (is(setting, "List"))
        items_.add(value.toString());
    else
        FormControl::design(setting, value);
}

void ListBox::pick(const Variant& textOrIndex) {
    int32_t i = itemIndexFor(items_, textOrIndex, displayName());
    // Focus is taken before the selection moves, so the Click handler runs with the list box
    // focused.
    takeFocusForAuthor();
    listIndex_ = i;
    if (onClick)
        onClick();
}

void ListBox::dblClick() {
    takeFocusForAuthor();
    if (onDblClick)
        onDblClick();
}

} // namespace zova::forms

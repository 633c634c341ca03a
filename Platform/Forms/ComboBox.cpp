#include "ComboBox.h"

#include "KeyTyping.h"

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}

int32_t listArgument(const Variant& index) {
    if (index.isMissing())
        throw AutomationError(err::ArgumentNotOptional);
    return index.toLong();
}
} // namespace

int32_t itemIndexFor(const ItemList& items, const Variant& textOrIndex,
                     const std::string& control) {
    if (textOrIndex.isNumeric()) {
        int32_t i = textOrIndex.toLong();
        if (!items.valid(i))
            throw AuthorError(control + " has no item " + std::to_string(i));
        return i;
    }
    String wanted = textOrIndex.toString();
    for (int32_t i = 0; i < items.count(); ++i)
        if (items.text(i) == wanted)
            return i;
    throw AuthorError(control + " has no item \"" + toUtf8(wanted) + "\"");
}

ComboBox::ComboBox() {
    edit_.onChange = [this] { textEdited(); };
}

void ComboBox::textEdited() {
    listIndex_ = items_.findExact(edit_.text());
    if (onChange)
        onChange();
}

void ComboBox::addItem(String item, int32_t index) {
    int32_t at = items_.add(std::move(item), index);
    if (listIndex_ >= at)
        ++listIndex_;
}

void ComboBox::addItems(std::vector<ItemList::NewItem> items) {
    listIndex_ = items_.addAll(std::move(items), listIndex_);
}

void ComboBox::removeItem(int32_t index) {
    items_.remove(index);
    if (listIndex_ == index) {
        listIndex_ = -1;
        if (style_ == vbComboDropdownList)
            edit_.setTextSilently({});
    } else if (listIndex_ > index) {
        --listIndex_;
    }
}

void ComboBox::clear() {
    items_.clear();
    listIndex_ = -1;
    edit_.setTextSilently({});
}

void ComboBox::setListIndex(int32_t index) {
    if (index < -1 || index >= items_.count())
        throw AutomationError(err::InvalidPropertyValue);
    listIndex_ = index;
    edit_.setTextSilently(index >= 0 ? items_.text(index) : String());
    if (onClick)
        onClick();
}

void ComboBox::setText(String text) {
    if (style_ == vbComboDropdownList) {
        int32_t i = items_.findExact(text);
        if (i < 0)
            throw AutomationError(err::ReadOnlyProperty, u"'Text' property is read-only");
        setListIndex(i);
        return;
    }
    edit_.setText(std::move(text));
}

Variant ComboBox::property(StringView name, const Variant& index) const {
    if (is(name, "Text"))
        return Variant(text());
    if (is(name, "ListIndex"))
        return Variant(listIndex_);
    if (is(name, "ListCount"))
        return Variant(items_.count());
    if (is(name, "List"))
        return Variant(items_.text(listArgument(index)));
    if (is(name, "ItemData"))
        return Variant(items_.itemData(listArgument(index)));
    if (is(name, "NewIndex"))
        return Variant(items_.newIndex());
    if (is(name, "Sorted"))
        return Variant(items_.sorted());
    if (is(name, "Style"))
        return Variant(style_);
    if (is(name, "Locked"))
        return Variant(locked_);
    if (is(name, "SelStart"))
        return Variant(selStart());
    if (is(name, "SelLength"))
        return Variant(selLength());
    if (is(name, "SelText"))
        return Variant(selText());
    return FormControl::property(name, index);
}

void ComboBox::design(StringView setting, const Variant& value) {
    if (is(setting, "Style"))
        style_ = value.toInteger();
    else if (is(setting, "Sorted"))
        items_.setSorted(value.toBool());
    else if (is(setting, "List"))
        items_.add(value.toString());
    else if (is(setting, "Text"))
        edit_.setTextSilently(value.toString());
    else if (is(setting, "Locked"))
        locked_ = value.toBool();
    else
        FormControl::design(setting, value);
}

void ComboBox::authorSet(const Variant& value) {
    setText(value.toString());
}

void ComboBox::typeChar(char16_t ch) {
    if ((ch == u'\r' || ch == u'\n') && pressedDialogButton(vbKeyReturn))
        return;
    bool typing = style_ != vbComboDropdownList;
    typeInto({edit_, locked_ || !typing, false, &onKeyPress, &onKeyDown}, ch);
}

void ComboBox::pressKey(int16_t keyCode) {
    if (pressedDialogButton(keyCode))
        return;
    bool typing = style_ != vbComboDropdownList;
    pressKeyIn({edit_, locked_ || !typing, false, &onKeyPress, &onKeyDown}, keyCode);
}

void ComboBox::selectText(int32_t start, int32_t length) {
    setSelStart(start);
    setSelLength(length);
}

// The text part of a combo box that takes typing, as a one-line text box.
void ComboBox::selectForKeyboardFocus() {
    if (style_ != vbComboDropdownList)
        selectText(0, static_cast<int32_t>(edit_.text().size()));
}

void ComboBox::pick(const Variant& textOrIndex) {
    int32_t i = itemIndexFor(items_, textOrIndex, displayName());
    takeFocusForAuthor();
    listIndex_ = i;
    edit_.setTextSilently(items_.text(i));
    if (onClick)
        onClick();
}

void ComboBox::dblClick() {
    takeFocusForAuthor();
    if (onDblClick)
        onDblClick();
}

} // namespace zova::forms

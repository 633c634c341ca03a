// A combo box in its three styles: drop-down with a text part (0), simple (1), drop-down
// list without typing (2). Choosing an item raises Click only; assigning ListIndex raises
// Click; assigning Text raises Change.
#pragma once

#include "FormControl.h"
#include "ItemList.h"
#include "TextBoxModel.h"

namespace zova::forms {

inline constexpr int16_t vbComboDropdown = 0;
inline constexpr int16_t vbComboSimple = 1;
inline constexpr int16_t vbComboDropdownList = 2;

class ComboBox : public FormControl {
public:
    ComboBox();
    const char* kindName() const override { return "ComboBox"; }

    int16_t style() const { return style_; }
    bool sorted() const { return items_.sorted(); }

    void addItem(String item, int32_t index = -1);
    // Adds the items with their ItemData as one addItem each would (ItemList::addAll).
    void addItems(std::vector<ItemList::NewItem> items);
    void removeItem(int32_t index);
    // Empties the list and the text; no event.
    void clear();
    String list(int32_t index) const { return items_.text(index); }
    void setList(int32_t index, String text) { items_.setText(index, std::move(text)); }
    int32_t listCount() const { return items_.count(); }
    int32_t itemData(int32_t index) const { return items_.itemData(index); }
    void setItemData(int32_t index, int32_t data) { items_.setItemData(index, data); }
    int32_t newIndex() const { return items_.newIndex(); }
    int32_t listIndex() const { return listIndex_; }
    // Selects the item (-1: none) and puts its text in the text part; raises Click.
    // 380 out of range.
    void setListIndex(int32_t index);

    const String& text() const { return edit_.text(); }
    // Styles 0 and 1: sets the text part (an item equal to it becomes the list index) and
    // raises Change. Style 2: selects the equal item and raises Click; 383 when there is
    // none.
    void setText(String text);
    int32_t selStart() const { return edit_.selStart(); }
    void setSelStart(int32_t pos) { edit_.setSelStart(pos); }
    int32_t selLength() const { return edit_.selLength(); }
    void setSelLength(int32_t len) { edit_.setSelLength(len); }
    String selText() const { return edit_.selText(); }
    void setSelText(StringView text) { edit_.setSelText(text); }
    bool locked() const { return locked_; }
    void setLocked(bool on) { locked_ = on; }
    bool takesInput() const override { return !locked_; }

    std::function<void()> onClick;
    std::function<void()> onChange;
    std::function<void()> onDblClick;
    std::function<void(int16_t& KeyAscii)> onKeyPress;
    std::function<void(int16_t& KeyCode, int16_t Shift)> onKeyDown;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;

    void authorSet(const Variant& value) override;
    void typeChar(char16_t ch) override;
    void pressKey(int16_t keyCode) override;
    void selectText(int32_t start, int32_t length) override;
    void selectForKeyboardFocus() override;
    void pick(const Variant& textOrIndex) override;
    void dblClick() override;

private:
    void textEdited();
    ItemList items_;
    TextBoxModel edit_;
    int16_t style_ = vbComboDropdown;
    int32_t listIndex_ = -1;
    bool locked_ = false;
};

// The index of the item an author names by its text or its 0-based number; AuthorError
// when there is none. Shared by the list controls.
int32_t itemIndexFor(const ItemList& items, const Variant& textOrIndex, const std::string& control);

} // namespace zova::forms

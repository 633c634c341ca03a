// A list box with one selected item: choosing it raises Click, assigning ListIndex raises
// Click, a double-click raises DblClick.
#pragma once

#include "FormControl.h"
#include "ItemList.h"

namespace zova::forms {

class ListBox : public FormControl {
public:
    const char* kindName() const override { return "ListBox"; }

    bool sorted() const { return items_.sorted(); }
    void addItem(String item, int32_t index = -1);
    void removeItem(int32_t index);
    void clear();
    String list(int32_t index) const { return items_.text(index); }
    void setList(int32_t index, String text) { items_.setText(index, std::move(text)); }
    int32_t listCount() const { return items_.count(); }
    int32_t itemData(int32_t index) const { return items_.itemData(index); }
    void setItemData(int32_t index, int32_t data) { items_.setItemData(index, data); }
    int32_t newIndex() const { return items_.newIndex(); }
    int32_t listIndex() const { return listIndex_; }
    // 380 out of range; raises Click.
    void setListIndex(int32_t index);
    // The selected item's text; empty when none.
    String text() const;

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;

    void pick(const Variant& textOrIndex) override;
    void dblClick() override;

private:
    ItemList items_;
    int32_t listIndex_ = -1;
};

} // namespace zova::forms

// The items of a list or combo box: texts with their ItemData, kept sorted when Sorted is
// set, NewIndex the place of the last one added.
#pragma once

#include "../Automation/Strings.h"

#include <cstdint>
#include <vector>

namespace zova::forms {

class ItemList {
public:
    bool sorted() const { return sorted_; }
    void setSorted(bool on) { sorted_ = on; }

    // Adds at the sorted place (after the items equal to it), at the index given
    // (0..count, 5 otherwise), or at the end. Returns the index.
    int32_t add(String item, int32_t index = -1);

    struct NewItem {
        String text;
        int32_t data = 0;
    };
    // Adds the items with their ItemData as one `add` each, in their order, would: at their
    // sorted places or at the end; NewIndex is the place of the last one. A long list is
    // filled in O(n log n), in O(n) when the items come in order. Returns where the item at
    // `follow` (an index before the call, or -1) stands afterwards.
    int32_t addAll(std::vector<NewItem> items, int32_t follow = -1);
    // 5 for an index out of range.
    void remove(int32_t index);
    void clear();
    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    // 381 out of range for writes; reading past the end gives an empty text, as the
    // toolkit does.
    String text(int32_t index) const;
    void setText(int32_t index, String text);
    int32_t itemData(int32_t index) const;
    void setItemData(int32_t index, int32_t data);
    int32_t newIndex() const { return newIndex_; }
    // The index of the item equal to the text, without regard to case; -1 when none.
    int32_t findExact(StringView text) const;
    bool valid(int32_t index) const { return index >= 0 && index < count(); }

private:
    struct Item {
        String text;
        int32_t data = 0;
    };
    std::vector<Item> items_;
    bool sorted_ = false;
    int32_t newIndex_ = -1;
};

} // namespace zova::forms

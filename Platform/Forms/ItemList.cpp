#include "ItemList.h"

#include "../Automation/AutomationError.h"
#include "ToolkitOrder.h"

#include <algorithm>

namespace zova::forms {

int32_t ItemList::add(String item, int32_t index) {
    if (index < -1 || index > count())
        throw AutomationError(err::InvalidCall);
    if (index == -1) {
        index = count();
        if (sorted_) {
            auto after = std::upper_bound(
                items_.begin(), items_.end(), item,
                [](const String& a, const Item& b) { return compareAsToolkit(a, b.text) < 0; });
            index = static_cast<int32_t>(after - items_.begin());
        }
    }
    items_.insert(items_.begin() + index, Item{std::move(item), 0});
    newIndex_ = index;
    return index;
}

int32_t ItemList::addAll(std::vector<NewItem> items, int32_t follow) {
    if (items.empty())
        return follow;
    if (!sorted_) {
        for (auto& item : items)
            items_.push_back(Item{std::move(item.text), item.data});
        newIndex_ = count() - 1;
        return follow;
    }
    // The items in sorted order, equal ones in the order given; `last` marks the one given
    // last, whose place becomes NewIndex. Each text's sort key is made once.
    struct Ranked {
        Item item;
        std::u32string key;
        bool last;
    };
    auto before = [](const Item& a, const std::u32string& aKey, const Item& b,
                     const std::u32string& bKey) {
        const int byKey = aKey.compare(bKey);
        return byKey != 0 ? byKey < 0 : compareAsToolkit(a.text, b.text) < 0;
    };
    std::vector<Ranked> added;
    added.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        std::u32string key = toolkitSortKey(items[i].text);
        added.push_back(
            {Item{std::move(items[i].text), items[i].data}, std::move(key), i + 1 == items.size()});
    }
    auto rankedBefore = [&](const Ranked& a, const Ranked& b) {
        return before(a.item, a.key, b.item, b.key);
    };
    if (!std::is_sorted(added.begin(), added.end(), rankedBefore))
        std::stable_sort(added.begin(), added.end(), rankedBefore);
    // Merged behind the equal items already listed, as `add` places each.
    std::vector<Item> merged;
    merged.reserve(items_.size() + added.size());
    size_t i = 0;
    std::u32string listedKey =
        i < items_.size() ? toolkitSortKey(items_[i].text) : std::u32string();
    int32_t followed = -1;
    auto takeListed = [&] {
        if (static_cast<int32_t>(i) == follow)
            followed = static_cast<int32_t>(merged.size());
        merged.push_back(std::move(items_[i++]));
        if (i < items_.size())
            listedKey = toolkitSortKey(items_[i].text);
    };
    for (auto& next : added) {
        while (i < items_.size() && !before(next.item, next.key, items_[i], listedKey))
            takeListed();
        if (next.last)
            newIndex_ = static_cast<int32_t>(merged.size());
        merged.push_back(std::move(next.item));
    }
    while (i < items_.size())
        takeListed();
    items_ = std::move(merged);
    return followed;
}

void ItemList::remove(int32_t index) {
    if (!valid(index))
        throw AutomationError(err::InvalidCall);
    items_.erase(items_.begin() + index);
    newIndex_ = -1;
}

void ItemList::clear() {
    items_.clear();
    newIndex_ = -1;
}

String ItemList::text(int32_t index) const {
    if (index < -1)
        throw AutomationError(err::InvalidPropertyIndex);
    return valid(index) ? items_[index].text : String();
}

void ItemList::setText(int32_t index, String text) {
    if (!valid(index))
        throw AutomationError(err::InvalidPropertyIndex);
    items_[index].text = std::move(text);
}

int32_t ItemList::itemData(int32_t index) const {
    if (!valid(index))
        throw AutomationError(err::InvalidPropertyIndex);
    return items_[index].data;
}

void ItemList::setItemData(int32_t index, int32_t data) {
    if (!valid(index))
        throw AutomationError(err::InvalidPropertyIndex);
    items_[index].data = data;
}

int32_t ItemList::findExact(StringView text) const {
    for (int32_t i = 0; i < count(); ++i)
        if (compareAsToolkit(items_[i].text, text) == 0 ||
            toLowerAscii(items_[i].text) == toLowerAscii(text))
            return i;
    return -1;
}

} // namespace zova::forms

#include "ItemList.h"

#include "../Automation/AutomationError.h"
#include "ToolkitOrder.h"

namespace zova::forms {

int32_t ItemList::add(String item, int32_t index) {
    if (index < -1 || index > count())
        throw AutomationError(err::InvalidCall);
    if (index == -1) {
        index = count();
        if (sorted_) {
            index = 0;
            while (index < count() && compareAsToolkit(items_[index].text, item) <= 0)
                ++index;
        }
    }
    items_.insert(items_.begin() + index, Item{std::move(item), 0});
    newIndex_ = index;
    return index;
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

// Filling a list at once places every item where adding them one by one would.
#include "Platform/Forms/ComboBox.h"

#include <gtest/gtest.h>

#include <random>

namespace zova::forms {
namespace {

std::vector<std::pair<String, int32_t>> contents(const ComboBox& box) {
    std::vector<std::pair<String, int32_t>> out;
    for (int32_t i = 0; i < box.listCount(); ++i)
        out.emplace_back(box.list(i), box.itemData(i));
    return out;
}

TEST(ItemList, FillingAtOnceMatchesAddingOneByOne) {
    const std::vector<std::vector<String>> cases = {
        {},
        {u"b", u"a", u"B", u"a", u"-a", u"\u00E9", u"e", u"10", u"9", u"", u"a"},
        {u"one", u"two", u"three"},
        {u"x", u"x", u"x"},
    };
    std::mt19937 random(7);
    std::vector<String> shuffled;
    for (int i = 0; i < 300; ++i)
        shuffled.push_back(fromUtf8(std::to_string(random() % 50)) + (i % 3 ? u"a" : u"A"));
    std::vector<std::vector<String>> all = cases;
    all.push_back(shuffled);
    for (bool sorted : {true, false}) {
        for (const auto& texts : all) {
            ComboBox oneByOne, atOnce;
            for (ComboBox* box : {&oneByOne, &atOnce}) {
                box->design(u"Sorted", sorted);
                box->addItem(u"m");
                box->addItem(u"a");
                box->setListIndex(1);
            }
            std::vector<ItemList::NewItem> items;
            for (size_t i = 0; i < texts.size(); ++i) {
                oneByOne.addItem(texts[i]);
                oneByOne.setItemData(oneByOne.newIndex(), static_cast<int32_t>(i + 1));
                items.push_back({texts[i], static_cast<int32_t>(i + 1)});
            }
            atOnce.addItems(items);
            EXPECT_EQ(contents(atOnce), contents(oneByOne)) << sorted << " " << texts.size();
            EXPECT_EQ(atOnce.newIndex(), oneByOne.newIndex());
            EXPECT_EQ(atOnce.listIndex(), oneByOne.listIndex());
        }
    }
}

} // namespace
} // namespace zova::forms

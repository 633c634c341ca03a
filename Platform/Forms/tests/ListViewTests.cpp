#include "Platform/Forms/Form.h"
#include "Platform/Forms/ImageList.h"
#include "Platform/Forms/ListView.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        .name = "frmListTest",
        .caption = u"List",
        .width = 4000,
        .height = 4000,
        .controls = {{make<ImageList>,
                      "Pics",
                      "",
                      {},
                      u"",
                      {{u"ListImage", u"HtmlFile"}, {u"ListImage", u"TextFile"}}},
                     {make<ListView>,
                      "Files",
                      "",
                      {0, 0, 3000, 3000},
                      u"",
                      {{u"SmallIcons", u"Pics"},
                       {u"View", int16_t(lvwReport)},
                       {u"ColumnHeader", u"Filename"},
                       {u"ColumnWidth", int32_t(2160)},
                       {u"ColumnHeader", u"Content-Type"}}}},
    };
    return d;
}

using V = std::vector<std::string>;

struct ListFixture : ::testing::Test {
    std::shared_ptr<Form> form = std::make_shared<Form>(design());
    ListView& list = dynamic_cast<ListView&>(*form->findControl("Files"));
    std::vector<std::string> events;

    ListItem& file(const char16_t* name, const char16_t* type) {
        ListItem& item = list.addItem(Variant::missing(), Variant::missing(), Variant(name),
                                      Variant::missing(), Variant(u"TextFile"));
        item.setSubItem(1, type);
        return item;
    }
    V order() {
        V out;
        for (const auto& i : list.listItems().items())
            out.push_back(toUtf8(i->text()));
        return out;
    }
    void listen() {
        list.onItemClick = [&](ListItem& i) { events.push_back("ItemClick " + toUtf8(i.text())); };
        list.onClick = [&] { events.push_back("Click"); };
        list.onDblClick = [&] { events.push_back("DblClick"); };
        list.onMouseDown = [&](int16_t b, int16_t, double, double) {
            events.push_back("MouseDown " + std::to_string(b));
        };
        list.onColumnClick = [&](ColumnHeader& c) {
            events.push_back("ColumnClick " + toUtf8(c.text()));
        };
    }
    int32_t errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const AutomationError& e) {
            return e.number();
        }
        return 0;
    }
};

} // namespace

TEST_F(ListFixture, ItemsColumnsAndTheirErrors) {
    EXPECT_EQ(list.columnHeaders().count(), 2);
    EXPECT_EQ(list.columnHeader(Variant(int32_t(1))).width(), 2160);
    ListItem& a = list.addItem(Variant::missing(), Variant(u"k"), Variant(u"a.htm"),
                               Variant::missing(), Variant(u"HtmlFile"));
    a.setSubItem(1, u"text/html");
    EXPECT_EQ(errorOf([&] { list.addItem(Variant::missing(), Variant(u"k"), Variant(u"b")); }),
              35602);
    EXPECT_EQ(errorOf([&] {
                  list.addItem(Variant::missing(), Variant::missing(), Variant(u"b"),
                               Variant::missing(), Variant(u"Nope"));
              }),
              35601);
    EXPECT_EQ(errorOf([&] { // no image list for the large icons
                  list.addItem(Variant::missing(), Variant::missing(), Variant(u"b"),
                               Variant(int32_t(1)));
              }),
              35613);
    EXPECT_EQ(
        errorOf([&] { list.addItem(Variant(int32_t(3)), Variant::missing(), Variant(u"b")); }),
        35600);
    EXPECT_EQ(errorOf([&] { a.setSubItem(2, u"x"); }), 380); // two columns: one sub-item
    EXPECT_EQ(list.listItems().count(), 1);
    list.addItem(Variant(int32_t(1)), Variant::missing(), Variant(u"first"));
    EXPECT_EQ(order(), (V{"first", "a.htm"}));
    EXPECT_EQ(readPropertyPath(list, "ListItems(2).SubItems(1)").toString(), u"text/html");
    EXPECT_EQ(readPropertyPath(list, "ListItems(\"k\").SmallIcon").toString(), u"HtmlFile");
    EXPECT_EQ(readPropertyPath(list, "ColumnHeaders(2).Text").toString(), u"Content-Type");
    EXPECT_EQ(readPropertyPath(list, "ListItems.Count").toLong(), 2);
    list.removeItem(Variant(u"k"));
    EXPECT_EQ(order(), (V{"first"}));
}

TEST_F(ListFixture, SortingReordersTheItemsAndKeepsThemSorted) {
    file(u"b.txt", u"text/plain");
    file(u"A.gif", u"image/gif");
    file(u"c.htm", u"text/html");
    list.setSortKey(0);
    EXPECT_EQ(order(), (V{"b.txt", "A.gif", "c.htm"})); // not sorted until Sorted
    list.setSorted(true);
    EXPECT_EQ(order(), (V{"A.gif", "b.txt", "c.htm"}));
    list.setSortOrder(lvwDescending);
    EXPECT_EQ(order(), (V{"c.htm", "b.txt", "A.gif"}));
    list.setSortKey(1);
    list.setSortOrder(lvwAscending);
    EXPECT_EQ(order(), (V{"A.gif", "c.htm", "b.txt"}));
    EXPECT_EQ(list.listItem(Variant(int32_t(1))).text(), u"A.gif"); // numbers follow
    list.setSortKey(0);
    file(u"B.css", u"text/css");
    EXPECT_EQ(order(), (V{"A.gif", "B.css", "b.txt", "c.htm"}));
    EXPECT_EQ(errorOf([&] { list.setSortOrder(2); }), 380);
}

TEST_F(ListFixture, AuthorPickAndDoubleClick) {
    file(u"a.htm", u"text/html");
    file(u"b.txt", u"text/plain");
    listen();
    EXPECT_THROW(list.dblClick(), AuthorError); // nothing chosen yet
    list.pick(Variant(u"b.txt"));
    EXPECT_EQ(events, (V{"MouseDown 1", "ItemClick b.txt", "Click"}));
    EXPECT_TRUE(list.listItem(Variant(int32_t(2))).selected());
    list.pick(Variant(int32_t(0)));
    EXPECT_EQ(list.selectedItem()->text(), u"a.htm");
    EXPECT_FALSE(list.listItem(Variant(int32_t(2))).selected());
    events.clear();
    list.dblClick();
    list.clickColumn(2);
    EXPECT_EQ(events, (V{"DblClick", "ColumnClick Content-Type"}));
    EXPECT_EQ(readPropertyPath(list, "SelectedItem.Text").toString(), u"a.htm");
    EXPECT_THROW(list.pick(Variant(u"none")), AuthorError);
    EXPECT_THROW(list.pick(Variant(int32_t(2))), AuthorError);
    list.clearItems();
    EXPECT_EQ(list.selectedItem(), nullptr);
}

#include "Platform/Forms/Form.h"
#include "Platform/Forms/ImageList.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/TreeView.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        .name = "frmTreeTest",
        .caption = u"Tree",
        .width = 4000,
        .height = 4000,
        .controls =
            {{make<ImageList>,
              "Pics",
              "",
              {},
              u"",
              {{u"ListImage", u"Closed"}, {u"ListImage", u"Open"}}},
             {make<TreeView>, "Tree", "", {0, 0, 3000, 3000}, u"", {{u"ImageList", u"Pics"}}},
             {make<TreeView>, "Bare", "", {0, 0, 3000, 3000}}},
    };
    return d;
}

struct TreeFixture : ::testing::Test {
    std::shared_ptr<Form> form = std::make_shared<Form>(design());
    TreeView& tree = dynamic_cast<TreeView&>(*form->findControl("Tree"));
    std::vector<std::string> events;

    void listen() {
        tree.onNodeClick = [&](Node& n) { events.push_back("NodeClick " + toUtf8(n.text())); };
        tree.onClick = [&] { events.push_back("Click"); };
        tree.onDblClick = [&] { events.push_back("DblClick"); };
        tree.onExpand = [&](Node& n) { events.push_back("Expand " + toUtf8(n.text())); };
        tree.onCollapse = [&](Node& n) { events.push_back("Collapse " + toUtf8(n.text())); };
        tree.onMouseDown = [&](int16_t button, int16_t, double x, double y) {
            Node* hit = tree.hitTest(x, y);
            events.push_back("MouseDown " + std::to_string(button) + " " +
                             (hit ? toUtf8(hit->text()) : std::string("-")));
        };
    }
    std::vector<std::string> texts(const std::vector<Node*>& nodes) {
        std::vector<std::string> out;
        for (Node* n : nodes)
            out.push_back(toUtf8(n->text()));
        return out;
    }
    Node& add(const char16_t* relative, int16_t how, const char16_t* key, const char16_t* text) {
        return tree.add(relative ? Variant(relative) : Variant::missing(),
                        relative ? Variant(how) : Variant::missing(), Variant(key), Variant(text));
    }
    void expectError(int32_t number, const std::function<void()>& f) {
        try {
            f();
            ADD_FAILURE() << "no error " << number;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), number);
        }
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(TreeFixture, AddPlacesNodesByRelationship) {
    add(nullptr, 0, u"b", u"B");
    add(nullptr, 0, u"a", u"A"); // no relative: the last root, whatever the relationship
    add(u"a", tvwChild, u"a2", u"a2");
    add(u"a2", tvwPrevious, u"a1", u"a1");
    add(u"a2", tvwNext, u"a3", u"a3");
    add(u"a2", tvwFirst, u"a0", u"a0");
    add(u"a0", tvwLast, u"a9", u"a9");
    tree.add(Variant(u"a1"), Variant::missing(), Variant(u"a1b"), Variant(u"a1b")); // tvwNext
    EXPECT_EQ(texts(tree.roots()), (V{"B", "A"}));
    EXPECT_EQ(texts(tree.node(Variant(u"a")).children()), (V{"a0", "a1", "a1b", "a2", "a3", "a9"}));
    // Numbers follow the order of addition.
    EXPECT_EQ(tree.node(Variant(int32_t(3))).text(), u"a2");
    EXPECT_EQ(tree.node(Variant(u"a9")).index(), 7);
    EXPECT_EQ(tree.node(Variant(u"a3")).parent()->key(), u"a");
    EXPECT_EQ(tree.node(Variant(u"a3")).fullPath(), u"A\\a3");
}

TEST_F(TreeFixture, FailedAddChangesNothing) {
    add(nullptr, 0, u"root", u"Root");
    try {
        add(u"root", tvwChild, u"root", u"again");
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 35602);
        EXPECT_EQ(e.description(), u"Key is not unique in collection");
    }
    expectError(35601, [&] { add(u"none", tvwChild, u"x", u"x"); });
    expectError(35600, [&] { tree.add(Variant(int32_t(9)), Variant(tvwChild), Variant(u"x")); });
    expectError(35603,
                [&] { tree.add(Variant::missing(), Variant::missing(), Variant(int32_t(7))); });
    expectError(5, [&] { tree.add(Variant(u"root"), Variant(int16_t(5)), Variant(u"x")); });
    // Pictures must be in the bound image list, by key or by number.
    expectError(35601, [&] {
        tree.add(Variant(u"root"), Variant(tvwChild), Variant(u"x"), Variant(u"x"),
                 Variant(u"Gone"));
    });
    expectError(35600, [&] {
        tree.add(Variant(u"root"), Variant(tvwChild), Variant(u"x"), Variant(u"x"),
                 Variant(u"Closed"), Variant(int32_t(3)));
    });
    auto& bare = dynamic_cast<TreeView&>(*form->findControl("Bare"));
    expectError(35613, [&] {
        bare.add(Variant::missing(), Variant::missing(), Variant(u"x"), Variant(u"x"),
                 Variant(u"Open"));
    });
    EXPECT_EQ(tree.nodes().count(), 1);
    EXPECT_TRUE(tree.node(Variant(u"root")).children().empty());
    Node& ok = tree.add(Variant(u"root"), Variant(tvwChild), Variant(u"x"), Variant(u"x"),
                        Variant(u"Closed"), Variant(int32_t(2)));
    EXPECT_EQ(ok.image().toString(), u"Closed");
}

TEST_F(TreeFixture, RemoveTakesTheSubtreeAndRenumbers) {
    add(nullptr, 0, u"r", u"R");
    add(u"r", tvwChild, u"a", u"a");
    add(u"a", tvwChild, u"a1", u"a1");
    add(u"r", tvwChild, u"b", u"b");
    tree.node(Variant(u"a1")).setSelected(true);
    tree.setDropHighlight(&tree.node(Variant(u"a")));
    tree.remove(Variant(u"a"));
    EXPECT_EQ(tree.nodes().count(), 2);
    EXPECT_EQ(tree.selectedItem(), nullptr);
    EXPECT_EQ(tree.dropHighlight(), nullptr);
    EXPECT_EQ(tree.node(Variant(u"b")).index(), 2);
    EXPECT_EQ(texts(tree.node(Variant(u"r")).children()), (V{"b"}));
    expectError(35601, [&] { tree.node(Variant(u"a1")); });
    expectError(35601, [&] { tree.remove(Variant(u"a")); });
    // The keys are free again.
    add(u"r", tvwChild, u"a1", u"again");
    EXPECT_EQ(tree.nodes().count(), 3);
}

TEST_F(TreeFixture, SortedNodeKeepsItsChildrenInTextOrder) {
    add(nullptr, 0, u"r", u"D:\\");
    add(u"r", tvwChild, u"1", u"zeta");
    add(u"r", tvwChild, u"2", u"Alpha");
    tree.node(Variant(u"r")).setSorted(true);
    add(u"r", tvwChild, u"3", u"beta");
    add(u"r", tvwFirst + 0, u"4", u"omega"); // tvwFirst beside a root: a root
    add(u"3", tvwPrevious, u"5", u"Mu");     // beside a child: sorted in all the same
    EXPECT_EQ(texts(tree.node(Variant(u"r")).children()), (V{"Alpha", "beta", "Mu", "zeta"}));
    // The separator joins the texts, but a text that already ends in it takes no second.
    EXPECT_EQ(tree.node(Variant(u"3")).fullPath(), u"D:\\beta");
    add(u"3", tvwChild, u"6", u"gamma");
    EXPECT_EQ(tree.node(Variant(u"6")).fullPath(), u"D:\\beta\\gamma");
}

TEST_F(TreeFixture, AuthorClickOpensTheWayAndRaisesMouseDownNodeClickClick) {
    add(nullptr, 0, u"r", u"Root");
    add(u"r", tvwChild, u"a", u"a");
    add(u"a", tvwChild, u"leaf", u"leaf");
    add(nullptr, 0, u"s", u"Second");
    listen();
    tree.selectNodePath({u"Root", u"a", u"leaf"});
    EXPECT_EQ(events,
              (V{"Expand Root", "Expand a", "MouseDown 1 leaf", "NodeClick leaf", "Click"}));
    EXPECT_EQ(tree.selectedItem()->key(), u"leaf");
    EXPECT_EQ(readPropertyPath(tree, "SelectedItem.FullPath").toString(), u"Root\\a\\leaf");

    events.clear();
    tree.dblClickNode({u"Root", u"a"}); // has children: the double-click closes it
    EXPECT_EQ(events, (V{"MouseDown 1 a", "NodeClick a", "Click", "DblClick", "Collapse a"}));
    events.clear();
    tree.dblClickNode({u"Second"}); // a leaf opens nothing
    EXPECT_EQ(events, (V{"MouseDown 1 Second", "NodeClick Second", "Click", "DblClick"}));
    EXPECT_THROW(tree.selectNodePath({u"Root", u"nothing"}), AuthorError);
    EXPECT_THROW(tree.selectNodePath({u"root"}), AuthorError); // texts compare exactly
}

TEST_F(TreeFixture, ExpandedFromTheProgramRaisesEventsOnlyForNodesWithChildren) {
    add(nullptr, 0, u"r", u"Root");
    listen();
    tree.node(Variant(u"r")).setExpanded(true); // nothing to show yet
    EXPECT_TRUE(events.empty());
    add(u"r", tvwChild, u"c", u"c");
    tree.node(Variant(u"r")).setExpanded(true); // no change
    tree.node(Variant(u"r")).setExpanded(false);
    tree.node(Variant(u"r")).setExpanded(true);
    EXPECT_EQ(events, (V{"Collapse Root", "Expand Root"}));
}

TEST_F(TreeFixture, HitTestFindsTheRowsShown) {
    add(nullptr, 0, u"r", u"Root");
    add(u"r", tvwChild, u"c", u"child");
    add(nullptr, 0, u"s", u"Second");
    EXPECT_EQ(tree.hitTest(10, 10)->key(), u"r");
    EXPECT_EQ(tree.hitTest(10, TreeView::rowHeight + 10)->key(), u"s"); // child hidden
    tree.node(Variant(u"r")).setExpanded(true);
    EXPECT_EQ(tree.hitTest(10, TreeView::rowHeight + 10)->key(), u"c");
    EXPECT_EQ(tree.hitTest(10, 3 * TreeView::rowHeight + 10), nullptr);
    EXPECT_EQ(tree.hitTest(-1, 10), nullptr);
}

TEST_F(TreeFixture, HandlerThatRemovesTheClickedNodeLeavesTheTreeSound) {
    add(nullptr, 0, u"r", u"Root");
    add(u"r", tvwChild, u"gone", u"gone");
    add(u"gone", tvwChild, u"deep", u"deep");
    tree.onNodeClick = [&](Node& n) {
        if (n.key() == u"gone") {
            tree.remove(Variant(u"gone"));
            tree.node(Variant(u"r")).setSelected(true);
        }
    };
    tree.dblClickNode({u"Root", u"gone"});
    EXPECT_EQ(tree.nodes().count(), 1);
    EXPECT_EQ(tree.selectedItem()->key(), u"r");
}

TEST_F(TreeFixture, PropertiesByPath) {
    Node& r = add(nullptr, 0, u"r", u"Root");
    r.setTag(u"1065");
    add(u"r", tvwChild, u"c", u"child");
    EXPECT_EQ(readPropertyPath(tree, "Nodes.Count").toLong(), 2);
    EXPECT_EQ(readPropertyPath(tree, "Nodes(2).Text").toString(), u"child");
    EXPECT_EQ(readPropertyPath(tree, "Nodes(\"r\").Tag").toString(), u"1065");
    EXPECT_EQ(readPropertyPath(tree, "Nodes(\"r\").Children").toLong(), 1);
    EXPECT_EQ(readPropertyPath(tree, "Nodes(\"c\").Parent.Key").toString(), u"r");
    EXPECT_FALSE(readPropertyPath(tree, "Nodes(1).Expanded").toBool());
    EXPECT_THROW(readPropertyPath(tree, "SelectedItem.Text"), AutomationError); // none: 91
    EXPECT_THROW(readPropertyPath(tree, "Nodes(3).Text"), AutomationError);
}

TEST(TreeViewAuthored, ScriptedAuthorWorksTheTreeOnAShownForm) {
    std::vector<std::string> lines;
    ScriptedPresenter p({.line = [&](const std::string& l) { lines.push_back(l); },
                         .format = [](const Variant& v) { return toUtf8(v.toString()); }});
    p.setFailureHook([](const std::string& what) { ADD_FAILURE() << what; });
    PresenterScope scope(p);
    auto form = std::make_shared<Form>(design());
    auto& tree = dynamic_cast<TreeView&>(*form->findControl("Tree"));
    tree.add(Variant::missing(), Variant::missing(), Variant(u"r"), Variant(u"D:\\Site"));
    tree.add(Variant(u"r"), Variant(tvwChild), Variant(u"img"), Variant(u"img"));
    std::string clicked;
    tree.onNodeClick = [&](Node& n) { clicked = toUtf8(n.fullPath()); };
    p.author("frmTreeTest")
        .node("Tree", {u"D:\\Site", u"img"})
        .print("Tree.SelectedItem.FullPath")
        .print("Tree.Nodes(\"r\").Expanded")
        .close();
    form->showModal();
    EXPECT_EQ(clicked, "D:\\Site\\img");
    EXPECT_TRUE(p.check());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "frmTreeTest.Tree.SelectedItem.FullPath = D:\\Site\\img");
    EXPECT_EQ(lines[2], "frmTreeTest.Tree.Nodes(\"r\").Expanded = True");
}

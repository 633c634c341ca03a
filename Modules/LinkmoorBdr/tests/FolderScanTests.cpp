// The folder scan that fills the dialogs' folder trees, over a temporary folder as C:.
#include "DialogFixture.h"

#include "Modules/LinkmoorBdr/FolderScan.h"
#include "Modules/LinkmoorBdr/frmWizUrlBuilderTree.h"

#include "Platform/Forms/CommonControls.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;
using namespace zova::linkmoor;

namespace {

const FormDesign& treeDesign() {
    static const FormDesign d{"frmScanTest",
                              u"Scan",
                              3000,
                              3000,
                              {{make<TreeView>,
                                "FolderView",
                                "",
                                {120, 120, 2000, 2000},
                                u"",
                                {{u"ImageList", u"FilesImages"}, {u"PathSeparator", u"\\"}}},
                               {make<ImageList>, "FilesImages", "", {}, u"", filesImagesDesign()}}};
    return d;
}

struct FolderScan : ::testing::Test {
    fixtures::FolderFixture fx;
    Form form{treeDesign()};
    TreeView& tree = dynamic_cast<TreeView&>(*form.findControl("FolderView"));

    Node& root(const String& text = u"C:\\site") { return AddFolderRoot(tree, text); }
    // The children of a node as "text(key)" in their shown order.
    static std::vector<std::string> children(const Node& n) {
        std::vector<std::string> out;
        for (const Node* c : n.children())
            out.push_back(toUtf8(c->text()) + "(" + toUtf8(c->key()) + ")");
        return out;
    }
    std::vector<std::string> addOrder() const {
        std::vector<std::string> out;
        for (const auto& n : tree.nodes().items())
            out.push_back(toUtf8(n->fullPath()));
        return out;
    }
};

TEST_F(FolderScan, AddsTheWholeHierarchyDepthFirstSortedWithKeysAndPictures) {
    fx.folder("site/img/icons");
    fx.folder("site/Docs/old");
    fx.folder("site/Docs/new");
    fx.folder("site/.hidden");
    fx.file("site/index.htm");
    fx.file("site/img/logo.gif");
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));

    EXPECT_EQ(children(r),
              (std::vector<std::string>{".hidden(C:\\site\\.hiddenDir)", "Docs(C:\\site\\DocsDir)",
                                        "img(C:\\site\\imgDir)"}));
    // Searched in name order, each folder's sub-folders before its next sibling.
    EXPECT_EQ(addOrder(),
              (std::vector<std::string>{"C:\\site", "C:\\site\\.hidden", "C:\\site\\Docs",
                                        "C:\\site\\Docs\\new", "C:\\site\\Docs\\old",
                                        "C:\\site\\img", "C:\\site\\img\\icons"}));
    const Node& icons = tree.node(Variant(u"C:\\site\\img\\iconsDir"));
    EXPECT_EQ(icons.image(), Variant(u"Closed"));
    EXPECT_EQ(icons.selectedImage(), Variant(int16_t(2)));
    EXPECT_TRUE(r.sorted());
    EXPECT_TRUE(tree.node(Variant(u"C:\\site\\DocsDir")).sorted());
    EXPECT_TRUE(icons.sorted()) << "a folder without sub-folders is marked sorted too";
}

TEST_F(FolderScan, FoldersWithoutSubFoldersOrThatCannotBeSearchedAddNothing) {
    fx.file("site/a.htm");
    for (const char16_t* start : {u"C:\\site", u"C:\\missing", u"Q:\\nowhere", u"site"}) {
        tree.clear();
        Node& r = root(start);
        FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
        EXPECT_TRUE(r.children().empty()) << toUtf8(start);
        EXPECT_TRUE(r.sorted()) << toUtf8(start);
    }
}

TEST_F(FolderScan, ADriveRootIsSearchedWithoutASecondBackslash) {
    fx.folder("img");
    fx.folder("a");
    Node& r = root(u"C:\\");
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(children(r), (std::vector<std::string>{"a(C:\\aDir)", "img(C:\\imgDir)"}));
    EXPECT_EQ(tree.node(Variant(u"C:\\imgDir")).fullPath(), u"C:\\\\img")
        << "the tree joins the texts with its separator; the key has one backslash";
}

TEST_F(FolderScan, SeveralHundredFoldersEachGetANode) {
    for (int i = 0; i < 300; ++i)
        fx.folder("site/f" + std::to_string(i));
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(r.children().size(), 300u);
}

TEST_F(FolderScan, AFolderLinkBackToAParentIsShownButNotFollowed) {
    fx.folder("site/a/b");
    std::filesystem::create_directory_symlink(fx.root() / "site", fx.root() / "site/a/b/up");
    std::filesystem::create_directory_symlink(fx.root() / "site/a/b", fx.root() / "site/side");
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(addOrder(), (std::vector<std::string>{"C:\\site", "C:\\site\\a", "C:\\site\\a\\b",
                                                    "C:\\site\\a\\b\\up", "C:\\site\\side",
                                                    "C:\\site\\side\\up"}))
        << "a link elsewhere is followed; one that climbs back is not";
}

TEST_F(FolderScan, FillingAParentTwiceFailsOnTheFirstKeyAndKeepsWhatWasAdded) {
    fx.folder("site/a");
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    try {
        FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
        FAIL() << "a key already in the tree";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 35602);
    }
    EXPECT_EQ(tree.nodes().count(), 2);
}

TEST(StripNull, CutsAtTheFirstNul) {
    const std::pair<String, String> rows[] = {
        {u"name.htm", u"name.htm"},
        {String(u"name.htm\0garbage", 16), u"name.htm"},
        {String(u"\0abc", 4), u""},
        {u"", u""},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(StripNull(text), expected);
}

} // namespace

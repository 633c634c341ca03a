// The folder scan that fills the dialogs' folder trees, over a temporary folder as C:.
#include "DialogFixture.h"
#include "ScanTreeForm.h"

#include "Modules/LinkmoorBdr/FolderScan.h"
#include "Modules/LinkmoorBdr/frmWizUrlBuilderTree.h"

#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Forms/CommonControls.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <tuple>

using namespace zova;
using namespace zova::forms;
using namespace zova::linkmoor;

namespace {

struct FolderScan : ::testing::Test {
    fixtures::FolderFixture fx;
    Form form{scanTreeDesign()};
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

TEST_F(FolderScan, ARootEndingInABackslashTakesNoSecondOne) {
    fx.folder("img/icons");
    fx.folder("a");
    fx.folder("site/docs");
    for (const auto& [start, key, path] :
         {std::tuple{u"C:\\", u"C:\\imgDir", u"C:\\img"},
          std::tuple{u"C:\\site\\", u"C:\\site\\docsDir", u"C:\\site\\docs"}}) {
        tree.clear();
        Node& r = root(start);
        FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
        const Node& n = tree.node(Variant(key));
        EXPECT_EQ(n.fullPath(), path);
    }
    EXPECT_EQ(tree.node(Variant(u"C:\\site\\docsDir")).text(), u"docs");
    tree.clear();
    FillFolderTree(tree, root(u"C:\\"), Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(tree.node(Variant(u"C:\\img\\iconsDir")).fullPath(), u"C:\\img\\icons");
}

TEST_F(FolderScan, TheBaseFolderIsFoundWithoutRegardToCase) {
    fx.folder("Site/Docs");
    Node& r = root(u"C:\\SITE");
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(children(r), (std::vector<std::string>{"Docs(C:\\SITE\\DocsDir)"}));
}

TEST_F(FolderScan, SeveralHundredFoldersEachGetANode) {
    for (int i = 0; i < 300; ++i)
        fx.folder("site/f" + std::to_string(i));
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(r.children().size(), 300u);
}

TEST_F(FolderScan, EachFolderIsWalkedOnceHoweverManyLinksLeadToIt) {
    fx.folder("site/a/b");
    fx.folder("site/z/deep");
    fx.folder("other/inner");
    namespace fs = std::filesystem;
    fs::create_directory_symlink(fx.root() / "site", fx.root() / "site/a/b/up");
    // Links that fan out: three ways into z, one of z's sub-folders links back to z, and a
    // link leads out of the base folder to a folder that links back in.
    for (const char* name : {"site/a/toz", "site/a/b/toz", "site/side"})
        fs::create_directory_symlink(fx.root() / "site/z", fx.root() / name);
    fs::create_directory_symlink(fx.root() / "site/z", fx.root() / "site/z/deep/again");
    fs::create_directory_symlink(fx.root() / "other", fx.root() / "site/ext");
    fs::create_directory_symlink(fx.root() / "site", fx.root() / "other/back");
    fx.file("site/z/deep/page.htm");
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(addOrder(), (std::vector<std::string>{"C:\\site", "C:\\site\\a", "C:\\site\\a\\b",
                                                    "C:\\site\\a\\b\\toz", "C:\\site\\a\\b\\up",
                                                    "C:\\site\\a\\toz", "C:\\site\\ext",
                                                    "C:\\site\\side", "C:\\site\\z",
                                                    "C:\\site\\z\\deep", "C:\\site\\z\\deep\\again",
                                                    "C:\\site\\ext\\back", "C:\\site\\ext\\inner"}))
        << "folders are walked in their own place; a link is walked only to a folder not "
           "shown yet, after the folders";
    for (const auto& n : tree.nodes().items())
        EXPECT_TRUE(n->sorted()) << toUtf8(n->fullPath());
}

TEST_F(FolderScan, AFolderThatCannotBeSearchedIsShownWithoutItsInside) {
    namespace fs = std::filesystem;
    fx.folder("site/locked/inner/deeper");
    fx.folder("site/open/inner");
    // Neither read nor searched; read but not searched (names listed, none opened).
    for (const fs::perms mode : {fs::perms::none, fs::perms::owner_read | fs::perms::group_read |
                                                      fs::perms::others_read}) {
        fs::permissions(fx.root() / "site/locked", mode);
        fx.openToAll();
        EXPECT_TRUE(zova::testing::asUnprivileged([&] {
            tree.clear();
            FillFolderTree(tree, root(), Variant(u"Closed"), Variant(int16_t(2)));
            return addOrder() == std::vector<std::string>{"C:\\site", "C:\\site\\locked",
                                                          "C:\\site\\open",
                                                          "C:\\site\\open\\inner"};
        }));
    }
}

TEST_F(FolderScan, AFolderMovedWhileItIsWalkedLeavesTheWalkInItsParent) {
    fx.folder("site/a/moved/inner");
    fx.folder("site/a/next/right");
    fx.folder("site/other/next/wrong");
    fx.folder("site/z/last");
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)), [&](const Node& entered) {
        if (entered.text() == u"moved")
            std::filesystem::rename(fx.root() / "site/a/moved", fx.root() / "site/other/moved");
    });
    // Climbing out of the moved folder leads into its new parent, which is not walked as
    // its old one: the old one is reached again from the start and goes on.
    EXPECT_EQ(addOrder(),
              (std::vector<std::string>{
                  "C:\\site", "C:\\site\\a", "C:\\site\\a\\moved", "C:\\site\\a\\moved\\inner",
                  "C:\\site\\a\\next", "C:\\site\\a\\next\\right", "C:\\site\\other",
                  "C:\\site\\other\\moved", "C:\\site\\other\\next", "C:\\site\\other\\next\\wrong",
                  "C:\\site\\z", "C:\\site\\z\\last"}));
    EXPECT_TRUE(tree.node(Variant(u"C:\\site\\other\\movedDir")).children().empty())
        << "a folder walked in its old place is not walked again in its new one";
    for (const auto& n : tree.nodes().items())
        EXPECT_TRUE(n->sorted()) << toUtf8(n->fullPath());
}

TEST_F(FolderScan, ALinkToAnotherFileSystemIsShownButNotWalked) {
    namespace fs = std::filesystem;
    // /dev is a file system of its own, with folders, and none of the kernel's virtual ones.
    struct stat dev {
    }, here{};
    bool folders = false;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev", ec))
        folders = folders || (entry.is_directory(ec) && !entry.is_symlink(ec));
    if (::stat("/dev", &dev) != 0 || ::stat(fx.root().c_str(), &here) != 0 ||
        dev.st_dev == here.st_dev || !folders)
        GTEST_SKIP() << "/dev is not another file system with folders here";
    fx.folder("site/a");
    fs::create_directory_symlink("/dev", fx.root() / "site/devices");
    Node& r = root();
    FillFolderTree(tree, r, Variant(u"Closed"), Variant(int16_t(2)));
    EXPECT_EQ(addOrder(),
              (std::vector<std::string>{"C:\\site", "C:\\site\\a", "C:\\site\\devices"}));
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

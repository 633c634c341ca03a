// The walk to a file: the protected-links rule on every link of the path, a folder's as well
// as the last name's, and the folder reached held whatever is put on the path later.
#include "Platform/Files/FolderWalk.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Files/tests/OtherUser.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace zova::files {
namespace {

namespace fs = std::filesystem;
using zova::testing::kOtherUser;

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FolderWalk : public ::testing::Test {
protected:
    // open/: a folder that everyone may write, with the sticky bit, as /tmp is; mine/: the
    // caller's own, with its file.
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs links and folders of other users";
        ::chmod(root.c_str(), 0755);
        fs::create_directories(root / "open");
        fs::create_directories(root / "mine" / "sub");
        std::ofstream(root / "mine" / "page.htm") << "private";
        ASSERT_EQ(::chmod((root / "open").c_str(), 01777), 0);
    }
    // A symbolic link of `owner` at `at`, to `target`.
    void link(const fs::path& target, const fs::path& at, uid_t owner) {
        fs::create_symlink(target, at);
        ASSERT_EQ(::lchown(at.c_str(), owner, owner), 0);
    }
    zova::testing::ScratchFolder scratch{"walk"};
    const fs::path root = scratch.path();
};

TEST_F(FolderWalk, EveryLinkOfThePathMeetsTheRule) {
    // Another user's links in the shared folder: one for a folder, one for the file, one
    // reached through a link that is followed, and one inside a folder that a link leads to.
    link(root / "mine", root / "open" / "theirs", kOtherUser);
    link(root / "mine" / "page.htm", root / "open" / "theirs.htm", kOtherUser);
    link("open", root / "way", 0);
    fs::create_directories(root / "open" / "deeper");
    ASSERT_EQ(::chmod((root / "open" / "deeper").c_str(), 01777), 0);
    link("../../mine", root / "open" / "deeper" / "theirs", kOtherUser);
    // The folder owner's links and links in a folder that is not shared are followed.
    link(root / "mine", root / "open" / "owners", 0);
    link("mine", root / "plain", kOtherUser);
    link("../mine/sub/..", root / "open" / "dots", 0);
    struct Row {
        fs::path path;
        LastName last;
        std::optional<fs::path> refused; // the link refused, or none: reaches mine/page.htm
    } rows[] = {
        {root / "open/theirs/page.htm", LastName::Follow, root / "open/theirs"},
        {root / "open/theirs/page.htm", LastName::Keep, root / "open/theirs"},
        {root / "open/theirs.htm", LastName::Follow, root / "open/theirs.htm"},
        {root / "way/theirs/page.htm", LastName::Follow, root / "open/theirs"},
        {root / "open/deeper/theirs/page.htm", LastName::Follow, root / "open/deeper/theirs"},
        {root / "open/owners/page.htm", LastName::Follow, std::nullopt},
        {root / "plain/page.htm", LastName::Follow, std::nullopt},
        {root / "open/dots/page.htm", LastName::Follow, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path.string());
        Walk walk = walkTo(row.path, row.last);
        EXPECT_EQ(walk.refused, row.refused);
        if (row.refused) {
            EXPECT_FALSE(walk.reached);
            EXPECT_EQ(walk.error, EACCES);
            continue;
        }
        ASSERT_TRUE(walk.reached);
        EXPECT_EQ(walk.reached->path(), root / "mine/page.htm");
    }
    // The last name kept is not followed, whoever owns it.
    Walk kept = walkTo(root / "open/theirs.htm", LastName::Keep);
    ASSERT_TRUE(kept.reached);
    EXPECT_EQ(kept.reached->path(), root / "open/theirs.htm");
    // A rewrite through any of the refused paths changes nothing and says which link.
    try {
        rewriteFile(root / "open/theirs/page.htm", "theirs");
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::PermissionDenied);
        EXPECT_NE(
            toUtf8(e.description()).find("reached through " + (root / "open/theirs").string()),
            std::string::npos)
            << toUtf8(e.description());
    }
    EXPECT_THROW(rewriteFile(root / "open/deeper/theirs/page.htm", "theirs"), AutomationError);
    EXPECT_EQ(bytes(root / "mine/page.htm"), "private");
}

TEST_F(FolderWalk, AFolderSwappedForALinkAfterTheWalkKeepsTheRewriteInTheFolderWalked) {
    // Another user's folder in the shared one, with a file the caller may write.
    fs::create_directories(root / "open" / "proj");
    std::ofstream(root / "open" / "proj" / "page.htm") << "theirs";
    for (const fs::path& p : {root / "open/proj", root / "open/proj/page.htm"}) {
        ASSERT_EQ(::chown(p.c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chmod(p.c_str(), 0777), 0);
    }
    zova::testing::handToUnprivileged(root / "mine");
    ASSERT_EQ(::chmod((root / "mine").c_str(), 0700), 0);
    const zova::testing::OtherUser other([this] {
        fs::rename(root / "open/proj", root / "open/gone");
        fs::create_symlink(root / "mine", root / "open/proj");
    });
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        const ReachedName page = reachOrThrow(root / "open/proj/page.htm", u"page");
        RewriteOptions options;
        options.backup = "page.bak";
        return other.act() && rewriteFile(page, "changed", options) == BackupOutcome::Kept;
    }));
    EXPECT_TRUE(fs::is_symlink(root / "open/proj"));
    EXPECT_EQ(bytes(root / "open/gone/page.htm"), "changed");
    EXPECT_EQ(bytes(root / "open/gone/page.bak"), "theirs");
    EXPECT_EQ(bytes(root / "mine/page.htm"), "private");
    EXPECT_FALSE(fs::exists(root / "mine/page.bak"));
}

} // namespace
} // namespace zova::files

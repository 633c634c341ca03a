// The URL history (a profile file) and the settings store in a folder that two users share:
// another user's link on the way, for a folder or for the file, leads no write into the
// caller's private folder.
#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Files/tests/OtherUser.h"
#include "Platform/Win32/DriveMap.h"
#include "Platform/Win32/ProfileFile.h"
#include "Platform/Win32/SettingsStore.h"
#include "tests/ScopedVariable.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace zova::win32 {
namespace {

namespace fs = std::filesystem;
using zova::testing::kOtherUser;

// open/: a folder that everyone may write, with the sticky bit, as /tmp is; mine/: the
// caller's own private folder, with its URL history and its settings.
class SharedFolderLinks : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs files of two users";
        mapDrive(u'C', root);
        fs::create_directories(root / "open");
        fs::create_directories(root / "mine" / "zova" / "settings");
        std::ofstream(root / "mine/urls.ini") << "[Url]\r\nUrl1=private\r\n";
        std::ofstream(root / "mine/zova/settings/app.ini") << "[s]\nk=private\n";
        zova::testing::handToUnprivileged(root);
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
        ASSERT_EQ(::chown((root / "open").c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod((root / "open").c_str(), 01777), 0);
        ASSERT_EQ(::chmod((root / "mine").c_str(), 0700), 0);
        theirLink(root / "mine", "open/dir");
        theirLink(root / "mine/urls.ini", "open/urls.ini");
    }
    ~SharedFolderLinks() override { resetDriveMap(); }
    void theirLink(const fs::path& target, const char* at) {
        fs::create_symlink(target, root / at);
        ASSERT_EQ(::lchown((root / at).c_str(), kOtherUser, kOtherUser), 0);
    }
    std::string read(const char* name) const {
        std::ifstream in(root / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    zova::testing::ScratchFolder scratch{"shared-links"};
    const fs::path root = scratch.path();
};

TEST_F(SharedFolderLinks, TheUrlHistoryIsNotWrittenThroughAnotherUsersLink) {
    for (const char16_t* file : {u"C:\\open\\dir\\urls.ini", u"C:\\open\\urls.ini"}) {
        SCOPED_TRACE(toUtf8(file));
        EXPECT_TRUE(zova::testing::asUnprivileged(
            [&] { return !writeProfileString(u"Url", u"Url2", u"theirs", file); }));
    }
    EXPECT_EQ(read("mine/urls.ini"), "[Url]\r\nUrl1=private\r\n");
    // Nothing new beside it either: no backup, no new file left.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "mine"), fs::directory_iterator()), 2);
}

TEST_F(SharedFolderLinks, TheSettingsAreNotWrittenThroughAnotherUsersLink) {
    zova::testing::ScopedVariable configHome{"XDG_CONFIG_HOME"};
    configHome.set((root / "open/dir").c_str());
    EXPECT_TRUE(zova::testing::asUnprivileged([] {
        try {
            saveSetting(u"App", u"s", u"k", u"theirs");
        } catch (const AutomationError& e) {
            return e.number() == err::PermissionDenied;
        }
        return false;
    }));
    EXPECT_EQ(read("mine/zova/settings/app.ini"), "[s]\nk=private\n");
}

} // namespace
} // namespace zova::win32

// The label file in a folder that two users share: another user's link on its path, for a
// folder or for the file, is never followed, and one put in a folder's place while the
// dialog is open leads its save nowhere.
#include "ModTavFiles.h"

#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Files/tests/OtherUser.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace zova;
using namespace zova::ssi;
namespace fs = std::filesystem;
using zova::testing::kOtherUser;

namespace {

// C: holds open/, a folder that everyone may write, with the sticky bit, as /tmp is, and
// mine/, the caller's own private folder with its label file.
struct SharedLabelFolder : ::testing::Test {
    zova::testing::ScratchFolder scratch{"label-links"};
    const fs::path folder = scratch.path();
    forms::ComboBox list;

    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs files of two users";
        win32::mapDrive(u'C', folder);
        fs::create_directories(folder / "open");
        fs::create_directories(folder / "mine");
        std::ofstream(folder / "mine/labels.txt", std::ios::binary) << "Private\r\n";
        zova::testing::handToUnprivileged(folder);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chown((folder / "open").c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod((folder / "open").c_str(), 01777), 0);
        ASSERT_EQ(::chmod((folder / "mine").c_str(), 0700), 0);
    }
    ~SharedLabelFolder() override { win32::resetDriveMap(); }
    void theirLink(const fs::path& target, const char* at) {
        fs::create_symlink(target, folder / at);
        ASSERT_EQ(::lchown((folder / at).c_str(), kOtherUser, kOtherUser), 0);
    }
    std::string read(const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The caller's private label file is as it was, and has no backup.
    void expectPrivateUntouched() {
        EXPECT_EQ(read("mine/labels.txt"), "Private\r\n");
        EXPECT_FALSE(fs::exists(folder / "mine/labels.bak"));
    }
};

TEST_F(SharedLabelFolder, AnotherUsersLinkForAFolderOrTheFileIsNeitherReadNorWritten) {
    theirLink(folder / "mine", "open/dir");
    theirLink(folder / "mine/labels.txt", "open/labels.txt");
    for (const char16_t* path : {u"C:\\open\\dir\\labels.txt", u"C:\\open\\labels.txt"}) {
        SCOPED_TRACE(toUtf8(path));
        EXPECT_TRUE(zova::testing::asUnprivileged([&] {
            forms::ComboBox box;
            const LabelListSource source = LoadLabelList(box, path);
            box.setText(u"Mine");
            AddLabel(box, path, LabelListSource::WholeFile);
            SaveLabelList(path, box);
            return source == LabelListSource::Unread && box.listCount() == 1;
        }));
        expectPrivateUntouched();
    }
}

TEST_F(SharedLabelFolder, AFolderSwappedForALinkWhileTheDialogIsOpenLeadsTheSaveNowhere) {
    fs::create_directories(folder / "open/dir");
    std::ofstream(folder / "open/dir/labels.txt", std::ios::binary) << "Theirs\r\n";
    for (const char* name : {"open/dir", "open/dir/labels.txt"}) {
        ASSERT_EQ(::chown((folder / name).c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chmod((folder / name).c_str(), 0777), 0);
    }
    const zova::testing::OtherUser other([this] {
        fs::rename(folder / "open/dir", folder / "open/moved");
        fs::create_symlink(folder / "mine", folder / "open/dir");
    });
    EXPECT_TRUE(zova::testing::asUnprivileged([&] {
        const LabelListSource source = LoadLabelList(list, u"C:\\open\\dir\\labels.txt");
        const bool swapped = other.act();
        list.setText(u"Mine");
        AddLabel(list, u"C:\\open\\dir\\labels.txt", source);
        return source == LabelListSource::WholeFile && swapped;
    }));
    EXPECT_TRUE(fs::is_symlink(folder / "open/dir"));
    expectPrivateUntouched();
    EXPECT_EQ(read("open/moved/labels.txt"), "Theirs\r\n");
}

} // namespace

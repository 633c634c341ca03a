/*
 * Tests two helpers: backupName, which derives a backup path from a file path, and
 * rewriteWithBackup, which writes new content to a file and moves the file's previous content to
 * that backup path. The Rewrite fixture maps drive C to a fresh scratch folder, so paths such as
 * C:\x.js land in that folder. Its put, read and exists helpers work on the same files directly.
 */
#include "Modules/Common/BackupFile.h"
#include "Platform/Automation/AutomationError.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zova;
using common::BackupOutcome;

// The rows show the rules. Normally the last four characters give way to .bak: page.html loses
// html and keeps its dot, which gives page..bak. A dot followed by one or two characters is
// replaced alone. Instead, .bak is appended when the cut would reach a separator or drive colon,
// when there are fewer than four characters, when no name would remain, or when the result would
// be the file itself. OLD.BAK shows that last check ignores case.
TEST(BackupFile, BackupNames) {
    struct Row {
        const char16_t* name;
        const char16_t* backup;
    };
    for (auto [name, backup] : {
             Row{u"anchors.txt", u"anchors.bak"},
             Row{u"page.html", u"page..bak"},
             Row{u"C:\\w\\labels.lst", u"C:\\w\\labels.bak"},
             // a dot and one or two characters go alone
             Row{u"a.js", u"a.bak"},
             Row{u"x.js", u"x.bak"},
             Row{u"ab.js", u"ab.bak"},
             Row{u"C:\\w\\a.js", u"C:\\w\\a.bak"},
             Row{u"notes.c", u"notes.bak"},
             // the four characters reach into the folder, or there are not four
             Row{u"C:\\w\\abc", u"C:\\w\\abc.bak"},
             Row{u"C:/w/ab", u"C:/w/ab.bak"},
             Row{u"C:abc", u"C:abc.bak"},
             Row{u"abc", u"abc.bak"},
             Row{u"", u".bak"},
             // nothing would be left of the name in its folder
             Row{u"C:\\w\\.js", u"C:\\w\\.js.bak"},
             Row{u"C:\\w\\abcd", u"C:\\w\\abcd.bak"},
             // the backup would be the file itself
             Row{u"x.bak", u"x.bak.bak"},
             Row{u"C:\\w\\OLD.BAK", u"C:\\w\\OLD.BAK.bak"},
         })
        EXPECT_EQ(common::backupName(name), backup) << toUtf8(name);
}

namespace {

class Rewrite : public ::testing::Test {
protected:
    void SetUp() override { win32::mapDrive(u'C', root); }
    void TearDown() override { win32::resetDriveMap(); }
    void put(const char* name, const std::string& text) {
        // Binary mode keeps the bytes exactly as given, with no newline translation.
        std::ofstream(root / name, std::ios::binary) << text;
    }
    std::string read(const char* name) {
        std::ifstream in(root / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const char* name) { return std::filesystem::exists(root / name); }
    // scratch must be declared before root, because root is initialized from scratch.path() and
    // members are initialized in declaration order.
    zova::testing::ScratchFolder scratch{"backup"};
    const std::filesystem::path root = scratch.path();
};

} // namespace

// With no earlier file, there is nothing to back up: the outcome says so and no .bak appears.
TEST_F(Rewrite, NewFileHasNoBackup) {
    EXPECT_EQ(common::rewriteWithBackup(u"C:\\x.js", "new"), BackupOutcome::NoPreviousFile);
    EXPECT_EQ(read("x.js"), "new");
    EXPECT_FALSE(exists("x.bak"));
}

TEST_F(Rewrite, PreviousVersionReplacesTheOlderBackup) {
    put("x.js", "previous");
    put("x.bak", "oldest");
    EXPECT_EQ(common::rewriteWithBackup(u"C:\\x.js", "new"), BackupOutcome::Kept);
    EXPECT_EQ(read("x.js"), "new");
    EXPECT_EQ(read("x.bak"), "previous");
    // A second rewrite shows that the backup always holds the version just replaced, not the first
    // one.
    EXPECT_EQ(common::rewriteWithBackup(u"C:\\x.js", "newer"), BackupOutcome::Kept);
    EXPECT_EQ(read("x.bak"), "new");
}

TEST_F(Rewrite, BackupThatCannotBeKeptStillRewritesAndSaysSo) {
    put("x.js", "previous");
    // A non-empty directory under the backup name cannot be replaced. The rewrite must still
    // succeed, report NotKept and leave the directory intact.
    std::filesystem::create_directories(root / "x.bak" / "inside"); // not replaceable
    EXPECT_EQ(common::rewriteWithBackup(u"C:\\x.js", "new"), BackupOutcome::NotKept);
    EXPECT_EQ(read("x.js"), "new");
    EXPECT_TRUE(std::filesystem::is_directory(root / "x.bak" / "inside"));
}

TEST_F(Rewrite, FailingWriteLeavesFileAndBackupAsTheyWere) {
    put("x.js", "previous");
    put("x.bak", "oldest");
    // The new file cannot be written whole: here files may not grow past 4 KiB.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        try {
            // The content is 100000 bytes against a 4096-byte limit, so the file cannot be written
            // whole. The exit code reports the result: 0 for PathFileAccess, 2 for any other
            // automation error, and 1 if the call returned normally.
            common::rewriteWithBackup(u"C:\\x.js", std::string(100000, 'n'));
        } catch (const AutomationError& e) {
            ::_exit(e.number() == err::PathFileAccess ? 0 : 2);
        }
        ::_exit(1); // a failed write reported as success
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The parent checks that the failed write left both the file and its older backup unchanged.
    EXPECT_EQ(read("x.js"), "previous");
    EXPECT_EQ(read("x.bak"), "oldest");
}

TEST_F(Rewrite, MissingFolderOrUnmappedDriveIsPathNotFound) {
    // A missing folder and an unmapped drive letter must both report PathNotFound. FAIL returns
    // from the test body, so a path that does not throw ends the loop.
    for (auto path : {u"C:\\none\\x.js", u"Q:\\x.js"}) {
        try {
            common::rewriteWithBackup(path, "new");
            FAIL() << toUtf8(path);
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), err::PathNotFound) << toUtf8(path);
        }
    }
}

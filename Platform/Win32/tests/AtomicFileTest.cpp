/*
 * Checks rewriteFile and readRegularFile against real files in a per-test folder under the system
 * temp directory, covering new files, kept modes, backups, symlinks, unreadable files, read-only
 * folders and non-regular files. Each test builds its files with put, then checks contents with
 * bytes, permission bits with modeOf and leftovers with names. Some tests call handToUnprivileged
 * on the folder and run the rewrite inside asUnprivileged, so the rewrite meets permission checks
 * as an ordinary user would. TearDown gives the folder full permissions again before removing it,
 * since a test may leave it at 0555.
 */
#include "Platform/Win32/AtomicFile.h"
#include "Platform/Win32/FileAccess.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Win32/tests/AsUnprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace zova::win32 {
namespace {

namespace fs = std::filesystem;
using zova::testing::asUnprivileged;
using zova::testing::handToUnprivileged;

class AtomicFileTest : public ::testing::Test {
protected:
    // The folder is named after the current test, so no two tests share one. Anything left by an
    // earlier run is removed first, and chmod sets 0755 whatever the umask is.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zova-atomic-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::chmod(folder.c_str(), 0755);
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave the folder without write permission, which would make remove_all fail,
        // so all permission bits come back first. The error_code overloads keep a failing cleanup
        // from throwing out of TearDown.
        fs::permissions(folder, fs::perms::all, ec);
        fs::remove_all(folder, ec);
    }
    // Writing in binary mode keeps "\r\n" as two bytes. The chmod afterwards sets the exact mode,
    // so the umask never changes a fixture's permissions.
    void put(const fs::path& file, const std::string& bytes, mode_t mode = 0644) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        ::chmod(file.c_str(), mode);
    }
    static std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits. If stat fails, st stays zeroed and 0 comes back.
    static mode_t modeOf(const fs::path& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_mode & 07777;
    }
    // The folder's names, hidden ones included: a rewrite leaves nothing of its own.
    std::vector<std::string> names(const fs::path& in) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(in))
            out.push_back(e.path().filename().string());
        // directory_iterator gives entries in no set order, so sorting lets the result be compared
        // with a fixed list.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The backup path goes in RewriteOptions. With required set, a backup that cannot be made
    // stops the rewrite; without it, the test below expects the rewrite to go on and report
    // NotKept.
    static RewriteOptions withBackup(const fs::path& backup, bool required = false) {
        RewriteOptions options;
        options.backup = backup;
        options.backupRequired = required;
        return options;
    }
    fs::path folder;
};

// The test expects 0640 for a new file, which is 0666 with the 027 umask bits removed. The umask
// is put back straight after that one call.
TEST_F(AtomicFileTest, NewFilesTakeTheUmaskRewrittenOnesKeepModeAndTheBackupItsTimes) {
    const mode_t saved = ::umask(027);
    rewriteFile(folder / "new.txt", "one");
    ::umask(saved);
    EXPECT_EQ(modeOf(folder / "new.txt"), 0640u);

    put(folder / "page.htm", "private", 0600);
    // Both access and modification time are set to a fixed old value. The check on page.bak can
    // then tell the backup kept the original's times and did not take the time of the rewrite.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, (folder / "page.htm").c_str(), old, 0);
    EXPECT_EQ(rewriteFile(folder / "page.htm", "changed", withBackup(folder / "page.bak")),
              BackupOutcome::Kept);
    EXPECT_EQ(bytes(folder / "page.htm"), "changed");
    EXPECT_EQ(bytes(folder / "page.bak"), "private");
    EXPECT_EQ(modeOf(folder / "page.htm"), 0600u);
    EXPECT_EQ(modeOf(folder / "page.bak"), 0600u);
    struct stat st {};
    ::stat((folder / "page.bak").c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    // A second rewrite replaces the older backup.
    EXPECT_EQ(rewriteFile(folder / "page.htm", "again", withBackup(folder / "page.bak")),
              BackupOutcome::Kept);
    EXPECT_EQ(bytes(folder / "page.bak"), "changed");
    // After two rewrites only the three named files remain, so no temporary file is left in the
    // folder.
    EXPECT_EQ(names(folder), (std::vector<std::string>{"new.txt", "page.bak", "page.htm"}));
}

// site/list.txt is a relative symlink into shared. The rewrite must change the target's bytes
// while the link stays a link, and the target keeps 0640. The backup must be a plain file beside
// the link holding the old bytes, not a second link.
TEST_F(AtomicFileTest, ALinkIsWrittenThroughAndStays) {
    put(folder / "shared" / "list.txt", "old\r\n", 0640);
    fs::create_directories(folder / "site");
    fs::create_symlink("../shared/list.txt", folder / "site" / "list.txt");
    EXPECT_EQ(rewriteFile(folder / "site" / "list.txt", "new\r\n",
                          withBackup(folder / "site" / "list.bak")),
              BackupOutcome::Kept);
    EXPECT_TRUE(fs::is_symlink(folder / "site" / "list.txt"));
    EXPECT_EQ(bytes(folder / "shared" / "list.txt"), "new\r\n");
    EXPECT_EQ(modeOf(folder / "shared" / "list.txt"), 0640u);
    EXPECT_FALSE(fs::is_symlink(folder / "site" / "list.bak"));
    EXPECT_EQ(bytes(folder / "site" / "list.bak"), "old\r\n");
    EXPECT_EQ(modeOf(folder / "site" / "list.bak"), 0640u);
    // shared holds only the target afterwards, so the rewrite left nothing beside it.
    EXPECT_EQ(names(folder / "shared"), std::vector<std::string>{"list.txt"});
    // A link whose target is missing gets its target made.
    fs::create_symlink("../shared/later.txt", folder / "site" / "later.txt");
    EXPECT_EQ(
        rewriteFile(folder / "site" / "later.txt", "x", withBackup(folder / "site" / "l.bak")),
        BackupOutcome::NoPreviousFile);
    EXPECT_EQ(bytes(folder / "shared" / "later.txt"), "x");
    EXPECT_TRUE(fs::is_symlink(folder / "site" / "later.txt"));
}

// Mode 0200 lets the owner write but not read. Running as the unprivileged user after
// handToUnprivileged, the rewrite still must keep every old byte in the backup, and both files
// must end at 0200.
TEST_F(AtomicFileTest, AFileThatCannotBeReadIsKeptWholeAsTheBackup) {
    put(folder / "anchors.txt", "one\r\ntwo\r\n", 0200);
    handToUnprivileged(folder);
    EXPECT_TRUE(asUnprivileged([&] {
        return rewriteFile(folder / "anchors.txt", "three\r\n",
                           withBackup(folder / "anchors.bak")) == BackupOutcome::Kept;
    }));
    EXPECT_EQ(bytes(folder / "anchors.bak"), "one\r\ntwo\r\n");
    EXPECT_EQ(modeOf(folder / "anchors.bak"), 0200u);
    EXPECT_EQ(bytes(folder / "anchors.txt"), "three\r\n");
    EXPECT_EQ(modeOf(folder / "anchors.txt"), 0200u);
}

// With the folder at 0555 no file can be created in it. The rewrite must throw PermissionDenied
// with a message naming shownName, the Windows-style path. The old file must stay, with no backup
// or temporary file left.
TEST_F(AtomicFileTest, AFolderThatRefusesWritingKeepsTheFileAndSaysWhich) {
    put(folder / "list.txt", "old", 0644);
    handToUnprivileged(folder);
    ::chmod(folder.c_str(), 0555);
    EXPECT_TRUE(asUnprivileged([&] {
        RewriteOptions options = withBackup(folder / "list.bak");
        options.shownName = u"P:\\list.txt";
        try {
            rewriteFile(folder / "list.txt", "new", options);
        } catch (const AutomationError& e) {
            return e.number() == err::PermissionDenied &&
                   e.description() == u"Permission denied: P:\\list.txt";
        }
        return false;
    }));
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(bytes(folder / "list.txt"), "old");
    EXPECT_EQ(names(folder), std::vector<std::string>{"list.txt"});
}

// x.bak is a non-empty folder, so no backup file can be written there. When the backup is
// required, the rewrite throws a message built from both shown names and leaves x.js alone.
// Otherwise it goes on, reports NotKept and leaves the folder's contents as they were.
TEST_F(AtomicFileTest, ABackupThatCannotBeMadeStopsTheRewriteOnlyWhenRequired) {
    put(folder / "x.js", "old");
    put(folder / "x.bak" / "inside.txt", "keep");
    RewriteOptions required = withBackup(folder / "x.bak", true);
    required.shownName = u"C:\\x.js";
    required.shownBackupName = u"C:\\x.bak";
    try {
        rewriteFile(folder / "x.js", "new", required);
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(toUtf8(e.description()), "Path/File access error: the backup C:\\x.bak could "
                                           "not be made, so C:\\x.js was not replaced");
    }
    EXPECT_EQ(bytes(folder / "x.js"), "old");
    EXPECT_EQ(rewriteFile(folder / "x.js", "new", withBackup(folder / "x.bak")),
              BackupOutcome::NotKept);
    EXPECT_EQ(bytes(folder / "x.js"), "new");
    EXPECT_EQ(bytes(folder / "x.bak" / "inside.txt"), "keep");
    EXPECT_EQ(names(folder), (std::vector<std::string>{"x.bak", "x.js"}));
    // A backup that would be the file itself is never made.
    EXPECT_EQ(rewriteFile(folder / "x.js", "newer", withBackup(folder / "." / "x.js")),
              BackupOutcome::NotKept);
    EXPECT_EQ(bytes(folder / "x.js"), "newer");
}

// A directory and a FIFO make rewriteFile throw, and readRegularFile reports NotRegular for them
// and for /dev/null. The time limit guards against opening the FIFO for reading, which blocks
// until a writer appears.
TEST_F(AtomicFileTest, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
    fs::create_directories(folder / "dir.txt");
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0644), 0);
    EXPECT_THROW(rewriteFile(folder / "dir.txt", "x"), AutomationError);
    EXPECT_THROW(rewriteFile(folder / "fifo.txt", "x"), AutomationError);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readRegularFile(folder / "fifo.txt").result, ReadResult::NotRegular);
    EXPECT_EQ(readRegularFile(folder / "dir.txt").result, ReadResult::NotRegular);
    EXPECT_EQ(readRegularFile("/dev/null").result, ReadResult::NotRegular);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // Missing is for a file absent from an existing folder; NoFolder is for a parent folder that
    // does not exist.
    EXPECT_EQ(readRegularFile(folder / "none.txt").result, ReadResult::Missing);
    EXPECT_EQ(readRegularFile(folder / "no" / "none.txt").result, ReadResult::NoFolder);
    put(folder / "a.txt", "bytes");
    const FileBytes read = readRegularFile(folder / "a.txt");
    EXPECT_EQ(read.result, ReadResult::Read);
    EXPECT_EQ(read.bytes, "bytes");
}

} // namespace
} // namespace zova::win32

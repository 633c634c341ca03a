#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/FileAccess.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/tests/AsUnprivileged.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace zova::files {
namespace {

namespace fs = std::filesystem;
using zova::testing::asUnprivileged;
using zova::testing::handToUnprivileged;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { ::chmod(folder.c_str(), 0755); }
    void put(const fs::path& file, const std::string& bytes, mode_t mode = 0644) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        ::chmod(file.c_str(), mode);
    }
    static std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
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
        std::sort(out.begin(), out.end());
        return out;
    }
    static RewriteOptions withBackup(const fs::path& backup, bool required = false) {
        RewriteOptions options;
        options.backup = backup;
        options.backupRequired = required;
        return options;
    }
    zova::testing::ScratchFolder scratch{"atomic"};
    const fs::path folder = scratch.path();
};

TEST_F(AtomicFileTest, NewFilesTakeTheUmaskRewrittenOnesKeepModeAndTheBackupItsTimes) {
    const mode_t saved = ::umask(027);
    rewriteFile(folder / "new.txt", "one");
    ::umask(saved);
    EXPECT_EQ(modeOf(folder / "new.txt"), 0640u);

    put(folder / "page.htm", "private", 0600);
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
    EXPECT_EQ(names(folder), (std::vector<std::string>{"new.txt", "page.bak", "page.htm"}));
}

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
    EXPECT_EQ(names(folder / "shared"), std::vector<std::string>{"list.txt"});
    // A link whose target is missing gets its target made.
    fs::create_symlink("../shared/later.txt", folder / "site" / "later.txt");
    EXPECT_EQ(
        rewriteFile(folder / "site" / "later.txt", "x", withBackup(folder / "site" / "l.bak")),
        BackupOutcome::NoPreviousFile);
    EXPECT_EQ(bytes(folder / "shared" / "later.txt"), "x");
    EXPECT_TRUE(fs::is_symlink(folder / "site" / "later.txt"));
}

TEST_F(AtomicFileTest, AFileThatCannotBeReadIsKeptWholeAsTheBackup) {
    put(folder / "anchors.txt", "one\r\ntwo\r\n", 0200);
    handToUnprivileged(folder);
    EXPECT_TRUE(asUnprivileged([&] {
        return rewriteFile(folder / "anchors.txt", "three\r\n",
                           withBackup(folder / "anchors.bak")) == BackupOutcome::Kept;
    }));
    EXPECT_EQ(modeOf(folder / "anchors.bak"), 0200u);
    EXPECT_EQ(modeOf(folder / "anchors.txt"), 0200u);
    // Made readable to be compared: an ordinary user running the test owns them, and does
    // not read what is write-only as root does.
    for (const char* name : {"anchors.bak", "anchors.txt"})
        ASSERT_EQ(::chmod((folder / name).c_str(), 0600), 0);
    EXPECT_EQ(bytes(folder / "anchors.bak"), "one\r\ntwo\r\n");
    EXPECT_EQ(bytes(folder / "anchors.txt"), "three\r\n");
}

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
        EXPECT_EQ(toUtf8(e.description()),
                  "Path/File access error: the backup C:\\x.bak could "
                  "not be made, so C:\\x.js was not replaced (Is a directory)");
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
    EXPECT_EQ(readRegularFile(folder / "none.txt").result, ReadResult::Missing);
    EXPECT_EQ(readRegularFile(folder / "no" / "none.txt").result, ReadResult::NoFolder);
    put(folder / "a.txt", "bytes");
    const FileBytes read = readRegularFile(folder / "a.txt");
    EXPECT_EQ(read.result, ReadResult::Read);
    EXPECT_EQ(read.bytes, "bytes");
}

// The value of an extended attribute, empty when there is none.
std::string attribute(const fs::path& file, const char* name) {
    char value[256];
    const ssize_t n = ::getxattr(file.c_str(), name, value, sizeof value);
    return n < 0 ? std::string() : std::string(value, static_cast<size_t>(n));
}

// An access list: owner rw, user 65534 rw, owning group r, mask rw, others nothing.
std::string accessList() {
    auto entry = [](uint16_t tag, uint16_t perm, uint32_t id) {
        std::string e(8, '\0');
        for (int i = 0; i < 2; ++i) {
            e[i] = static_cast<char>(tag >> (8 * i));
            e[2 + i] = static_cast<char>(perm >> (8 * i));
        }
        for (int i = 0; i < 4; ++i)
            e[4 + i] = static_cast<char>(id >> (8 * i));
        return e;
    };
    return std::string("\x02\0\0\0", 4) + entry(0x01, 6, ~0u) + entry(0x02, 6, 65534) +
           entry(0x04, 4, ~0u) + entry(0x10, 6, ~0u) + entry(0x20, 0, ~0u);
}

TEST_F(AtomicFileTest, TheAccessListAndExtendedAttributesAreKeptAndNoAccessWidened) {
    const fs::path file = folder / "list.txt";
    put(file, "old", 0640);
    const std::string list = accessList();
    if (::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0 ||
        ::setxattr(file.c_str(), "user.origin", "site", 4, 0) != 0)
        GTEST_SKIP() << "no access lists or extended attributes here";
    EXPECT_EQ(modeOf(file), 0660u); // the group bits show the mask
    rewriteFile(file, "new", withBackup(folder / "list.bak"));
    EXPECT_EQ(bytes(file), "new");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), list);
    EXPECT_EQ(attribute(file, "user.origin"), "site");
    EXPECT_EQ(modeOf(file), 0660u);

    // A writer that cannot give the file its owner and group back keeps neither the list
    // nor group bits above what others had: the owning group never gains write.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs files of another user";
    ::chmod(folder.c_str(), 0777);
    ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
    ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
    EXPECT_TRUE(asUnprivileged([&] {
        rewriteFile(file, "theirs");
        return true;
    }));
    EXPECT_EQ(bytes(file), "theirs");
    EXPECT_EQ(modeOf(file) & 070, 0u);
    EXPECT_EQ(attribute(file, "user.origin"), "site");

    // A member of the owning group keeps the group but not the owner, so not the list: the
    // group gets what the list gave it (read), not the mask (read and write).
    ASSERT_EQ(::chown(file.c_str(), 0, zova::testing::kUnprivileged), 0);
    ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
    EXPECT_TRUE(asUnprivileged([&] {
        rewriteFile(file, "a member's");
        return true;
    }));
    EXPECT_EQ(bytes(file), "a member's");
    EXPECT_EQ(modeOf(file) & 070, 040u);
}

TEST_F(AtomicFileTest, AKilledRewritesLeftoversGoAtTheNextRewrite) {
    put(folder / "list.txt", "old");
    put(folder / ".list.txt.k3j9x0a1b2.tmp", "half");
    put(folder / ".list.bak.0000000000.tmp", "old");
    put(folder / ".list.txt.notours.tmp", "kept");
    put(folder / ".other.txt.k3j9x0a1b2.tmp", "kept");
    rewriteFile(folder / "list.txt", "new", withBackup(folder / "list.bak"));
    EXPECT_EQ(names(folder),
              (std::vector<std::string>{".list.txt.notours.tmp", ".other.txt.k3j9x0a1b2.tmp",
                                        "list.bak", "list.txt"}));
}

TEST_F(AtomicFileTest, ARefusedSaveInAStickyFolderLeavesNoSecondNameBehind) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user";
    // Root's files in a folder that everyone may write, with the sticky bit: another user
    // may write the file but not rename or remove it, nor its backup.
    put(folder / "page.htm", "root's page", 0666);
    put(folder / "page.bak", "root's backup", 0644);
    ::chmod(folder.c_str(), 01777);
    EXPECT_TRUE(asUnprivileged([&] {
        try {
            rewriteFile(folder / "page.htm", "theirs", withBackup(folder / "page.bak"));
        } catch (const AutomationError& e) {
            return e.number() == err::PermissionDenied;
        }
        return false;
    }));
    EXPECT_EQ(bytes(folder / "page.htm"), "root's page");
    EXPECT_EQ(bytes(folder / "page.bak"), "root's backup");
    EXPECT_EQ(names(folder), (std::vector<std::string>{"page.bak", "page.htm"}));
}

// Runs the rewrite in a child whose files may not grow past `limit` bytes; the child's
// exit status says whether it failed and said why.
bool failsPastSizeLimit(const fs::path& file, size_t newSize, rlim_t limit,
                        RewriteOptions options = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        try {
            if (!options.backup)
                options.backup = file.parent_path() / "b";
            rewriteFile(file, std::string(newSize, 'n'), options);
        } catch (const AutomationError& e) {
            const String said =
                u"Path/File access error: " + fromUtf8(file.string()) + u" (File too large)";
            ::_exit(e.description() == said ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(AtomicFileTest, AWriteThatFailsPartWayLeavesTheOldFileWholeAndSaysSo) {
    const std::string old(3000, 'o');
    put(folder / "big.txt", old);
    EXPECT_TRUE(failsPastSizeLimit(folder / "big.txt", 100000, 4096));
    EXPECT_EQ(bytes(folder / "big.txt"), old);
    EXPECT_EQ(names(folder), std::vector<std::string>{"big.txt"});
}

TEST_F(AtomicFileTest, AFileWithOtherLinksIsWrittenInPlaceAndKeptWholeOnFailure) {
    put(folder / "page.htm", "old");
    fs::create_hard_link(folder / "page.htm", folder / "other.htm");
    RewriteOptions options = withBackup(folder / "page.bak", true);
    options.keepIdentity = true;
    rewriteFile(folder / "page.htm", "new", options);
    EXPECT_EQ(bytes(folder / "other.htm"), "new");
    EXPECT_EQ(bytes(folder / "page.bak"), "old");
    EXPECT_EQ(fs::hard_link_count(folder / "page.htm"), 2u);
    EXPECT_EQ(fs::hard_link_count(folder / "page.bak"), 1u);
    // Past the size limit the file keeps its bytes, under both names, and the older
    // backup stays the backup.
    EXPECT_TRUE(failsPastSizeLimit(folder / "page.htm", 100000, 4096, options));
    EXPECT_EQ(bytes(folder / "other.htm"), "new");
    EXPECT_EQ(bytes(folder / "page.bak"), "old");
    EXPECT_EQ(names(folder), (std::vector<std::string>{"other.htm", "page.bak", "page.htm"}));
    // A shorter text leaves nothing of the longer one behind it.
    rewriteFile(folder / "page.htm", "a much longer text", options);
    rewriteFile(folder / "page.htm", "short", options);
    EXPECT_EQ(bytes(folder / "other.htm"), "short");
    EXPECT_EQ(bytes(folder / "page.bak"), "a much longer text");
}

TEST_F(AtomicFileTest, AFileOfAnotherUserInTheWritersOwnGroupKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user";
    // Root's file, writable by its group, the writer's own; the folder lets the writer
    // replace it, which would make it the writer's.
    put(folder / "page.htm", "root's page", 0664);
    ASSERT_EQ(::chown((folder / "page.htm").c_str(), 0, zova::testing::kUnprivileged), 0);
    ::chmod(folder.c_str(), 0777);
    struct stat before {};
    ::stat((folder / "page.htm").c_str(), &before);
    RewriteOptions options = withBackup(folder / "page.bak", true);
    options.keepIdentity = true;
    EXPECT_TRUE(asUnprivileged([&] {
        rewriteFile(folder / "page.htm", "theirs", options);
        return true;
    }));
    struct stat after {};
    ::stat((folder / "page.htm").c_str(), &after);
    EXPECT_EQ(bytes(folder / "page.htm"), "theirs");
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(bytes(folder / "page.bak"), "root's page");
}

TEST_F(AtomicFileTest, AnAttributeThatWritingInPlaceTakesAwayIsNamed) {
    put(folder / "tool", "old");
    fs::create_hard_link(folder / "tool", folder / "other");
    // A file capability (version 2, no capability in it): writing into the file makes the
    // kernel remove it.
    const std::string capability = std::string("\0\0\0\x02", 4) + std::string(16, '\0');
    if (::setxattr((folder / "tool").c_str(), "security.capability", capability.data(),
                   capability.size(), 0) != 0 ||
        ::setxattr((folder / "tool").c_str(), "user.origin", "site", 4, 0) != 0)
        GTEST_SKIP() << "no file capabilities here";
    RewriteOptions options = withBackup(folder / "tool.bak");
    options.keepIdentity = true;
    std::vector<std::string> notKept;
    options.attributesNotKept = [&](const std::vector<std::string>& names) { notKept = names; };
    rewriteFile(folder / "tool", "new", options);
    EXPECT_EQ(bytes(folder / "other"), "new");
    EXPECT_EQ(notKept, std::vector<std::string>{"security.capability"});
    EXPECT_EQ(attribute(folder / "tool", "user.origin"), "site");
}

TEST_F(AtomicFileTest, NamesUpToTheLimitAreRewrittenAndTheirLeftoversRemoved) {
    // 255 bytes, the most a name may have; the backup's name is shorter.
    const std::string name = std::string(250, 'n') + ".html";
    const std::string stale = "." + std::string(239, 'n') + ".k3j9x0a1b2.tmp";
    put(folder / name, "old");
    put(folder / stale, "half");
    rewriteFile(folder / name, "new", withBackup(folder / (std::string(250, 'n') + ".bak"), true));
    EXPECT_EQ(bytes(folder / name), "new");
    EXPECT_EQ(names(folder), (std::vector<std::string>{std::string(250, 'n') + ".bak", name}));
}

TEST_F(AtomicFileTest, AFullOrReadOnlyFileSystemLeavesTheOldFileWholeAndSaysWhy) {
    const fs::path mount = folder / "mnt";
    fs::create_directories(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    const std::string old(20000, 'o');
    put(mount / "page.htm", old);
    try {
        rewriteFile(mount / "page.htm", std::string(60000, 'n'), withBackup(mount / "page.bak"));
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::DiskFull);
    }
    EXPECT_EQ(bytes(mount / "page.htm"), old);
    EXPECT_EQ(names(mount), std::vector<std::string>{"page.htm"});
    // Written in place (another name of it), the file and the older backup stay.
    fs::create_hard_link(mount / "page.htm", mount / "other.htm");
    put(mount / "page.bak", "older");
    RewriteOptions inPlace = withBackup(mount / "page.bak", true);
    inPlace.keepIdentity = true;
    try {
        rewriteFile(mount / "page.htm", std::string(60000, 'n'), inPlace);
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::DiskFull);
    }
    EXPECT_EQ(bytes(mount / "other.htm"), old);
    EXPECT_EQ(bytes(mount / "page.bak"), "older");
    EXPECT_EQ(names(mount), (std::vector<std::string>{"other.htm", "page.bak", "page.htm"}));
    ASSERT_EQ(::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    RewriteOptions options;
    options.shownName = u"M:\\page.htm";
    try {
        rewriteFile(mount / "page.htm", "x", options);
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(toUtf8(e.description()), "Read-only file system: M:\\page.htm");
    }
    EXPECT_EQ(bytes(mount / "page.htm"), old);
    ::umount(mount.c_str());
}

} // namespace
} // namespace zova::files

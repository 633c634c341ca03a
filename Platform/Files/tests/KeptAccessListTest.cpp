// A rewritten document, and the copy made as its backup, have exactly the access list that
// the document had: none where it had none, though its folder gives what is made in it a
// default list that lets another user in.
#include "Platform/Automation/AccessList.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Files/tests/OtherUser.h"
#include "Platform/Files/tests/StandIns.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// While set, reading an access list fails with this errno (the test program stands in for
// the C library's getxattr, which the platform library calls).
int listReadFails = 0;
} // namespace

extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) {
    if (listReadFails && std::strcmp(name, zova::accessListAttribute) == 0) {
        errno = listReadFails;
        return -1;
    }
    static const auto real =
        zova::testing::next<ssize_t (*)(const char*, const char*, void*, size_t)>("getxattr");
    return real(path, name, value, size);
}

namespace zova::files {
namespace {

namespace fs = std::filesystem;

// A stored access list: the owner read and write, `user` with `rights`, the owning group
// with `group`, the mask `mask` (`rights` unless given), others with `other`.
std::string storedList(uint32_t user, uint16_t rights, uint16_t group = 4, uint16_t other = 0,
                       std::optional<uint16_t> mask = std::nullopt) {
    std::string bytes;
    auto put = [&](uint32_t value, int length) {
        for (int i = 0; i < length; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(2, 4);
    const AccessEntry entries[] = {{acl::userObject, 6, ~0u},
                                   {acl::user, rights, user},
                                   {acl::groupObject, group, ~0u},
                                   {acl::mask, mask.value_or(rights), ~0u},
                                   {acl::other, other, ~0u}};
    for (const auto& e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return bytes;
}

// The file's access list as stored; empty where it has none.
std::string listOf(const fs::path& file) {
    const auto read = readAttribute(file.c_str(), accessListAttribute);
    return read.value.value_or("");
}

mode_t modeOf(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

class KeptAccessList : public ::testing::Test {
protected:
    void SetUp() override {
        // What is made in the folder is given user 65534 read and write.
        const std::string inherited = storedList(65534, 7);
        if (::setxattr(scratch.path().c_str(), "system.posix_acl_default", inherited.data(),
                       inherited.size(), 0) != 0)
            GTEST_SKIP() << "no access lists here";
    }
    // A document of the folder with this mode and this access list (none where empty),
    // whatever the folder's default gave it.
    fs::path document(const std::string& name, mode_t mode, const std::string& list) {
        const fs::path file = scratch / name;
        std::ofstream(file) << "old";
        ::removexattr(file.c_str(), accessListAttribute);
        ::chmod(file.c_str(), mode);
        if (!list.empty()) {
            EXPECT_EQ(::setxattr(file.c_str(), accessListAttribute, list.data(), list.size(), 0),
                      0);
        }
        return file;
    }
    zova::testing::ScratchFolder scratch{"kept-list"};
};

TEST_F(KeptAccessList, TheDocumentAndItsBackupHaveExactlyTheListItHad) {
    // The document's own list: user 65534 may only read.
    const std::string own = storedList(65534, 4);
    struct Case {
        const char* what;
        std::string list;
        bool hardLinked; // kept the file it is: written in place, its backup a copy
    };
    const Case cases[] = {
        {"no list, replaced", "", false},
        {"no list, written in place", "", true},
        {"its own list, replaced", own, false},
        {"its own list, written in place", own, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = document("page.htm", 0640, c.list);
        const mode_t mode = modeOf(file);
        if (c.hardLinked)
            fs::create_hard_link(file, scratch / "other-name.htm");
        RewriteOptions options;
        options.backup = scratch / "page.bak";
        options.keepIdentity = true;
        rewriteFile(file, "new", options);
        for (const fs::path& kept : {file, scratch / "page.bak"}) {
            SCOPED_TRACE(kept.filename().string());
            EXPECT_EQ(listOf(kept), c.list);
            EXPECT_EQ(modeOf(kept), mode);
        }
        fs::remove(scratch / "other-name.htm");
        fs::remove(scratch / "page.bak");
    }
}

// Whether the user `uid`, its only group `gid`, may open the file for reading.
bool readableBy(const fs::path& file, uid_t uid, gid_t gid) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped =
            ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
        const int fd = dropped ? ::open(file.c_str(), O_RDONLY) : -1;
        ::_exit(fd >= 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(KeptAccessList, ABackupCopyWithoutTheListIsOpenToNoOneItKeptOut) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a document of another user";
    // Root's document, its group the writer's own, which the writer rewrites in place: its
    // backup, a copy, is the writer's, and cannot have the list, which names the owner.
    using zova::testing::kOtherUser;
    using zova::testing::kUnprivileged;
    struct Case {
        const char* what;
        std::string list;
        gid_t otherUsersGroup; // the group of the user that the list names
        mode_t backupMode;
        bool otherUserReads;
    };
    const Case cases[] = {
        {"a user shut out, among others", storedList(kOtherUser, 0, 6, 4, 6), kOtherUser, 0600,
         false},
        {"a user shut out, in the owning group", storedList(kOtherUser, 0, 6, 4, 6), kUnprivileged,
         0600, false},
        // Those the list let in keep what the bits can give them.
        {"a user let read", storedList(kOtherUser, 4, 6, 4, 6), kOtherUser, 0644, true},
    };
    ::chmod(scratch.path().c_str(), 0777);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = document("page.htm", 0664, c.list);
        ASSERT_EQ(::chown(file.c_str(), 0, kUnprivileged), 0);
        RewriteOptions options;
        options.backup = scratch / "page.bak";
        options.backupRequired = true;
        options.keepIdentity = true;
        std::optional<mode_t> told;
        options.backupListNotKept = [&](mode_t mode) { told = mode; };
        EXPECT_TRUE(zova::testing::asUnprivileged([&] {
            rewriteFile(file, "new", options);
            return told == c.backupMode;
        }));
        EXPECT_EQ(listOf(file), c.list);
        EXPECT_EQ(modeOf(scratch / "page.bak"), c.backupMode);
        EXPECT_EQ(listOf(scratch / "page.bak"), "");
        EXPECT_EQ(readableBy(file, kOtherUser, c.otherUsersGroup), c.otherUserReads);
        EXPECT_EQ(readableBy(scratch / "page.bak", kOtherUser, c.otherUsersGroup),
                  c.otherUserReads);
        fs::remove(scratch / "page.bak");
    }
}

// A list that cannot be read gives the owning group nothing: the group bits of the mode may
// be a mask that gives more than the list gave the group.
TEST_F(KeptAccessList, AListThatCannotBeReadGivesTheOwningGroupNothing) {
    const fs::path file = document("page.htm", 0660, "");
    listReadFails = EIO;
    rewriteFile(file, "new");
    listReadFails = 0;
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(listOf(file), "");
}

} // namespace
} // namespace zova::files

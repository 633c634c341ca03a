// Whether others may write a file, where the system's databases and a file's access list do
// not say it plainly. The test program stands in for the C library's walk of the password
// database, its group lookup and its reading of extended attributes, which the platform
// library calls, to give it a database that lists nobody or a list that cannot be read.
#include "Platform/Automation/LibraryTrust.h"
#include "Platform/Automation/AccessList.h"
#include "Platform/Automation/Descriptor.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

namespace {

// While set, the walk of the password database lists these users (user ID, primary group)
// and then ends with `walkEnd` (ENOENT: the end of a whole walk); with `tooSmallOnce`, the
// first entry asks for a larger buffer first.
struct StandInWalk {
    std::vector<std::pair<uid_t, gid_t>> users;
    int walkEnd = ENOENT;
    bool tooSmallOnce = false;
    size_t at = 0;
};
std::optional<StandInWalk> walk;
// While set, the group database knows this group with no member.
std::optional<gid_t> memberlessGroup;

// While set, reading a file's access list gives this value, or fails with this errno.
struct StandInList {
    std::string value;
    int error = 0;
};
std::optional<StandInList> list;

template <class Call> Call next(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

char standInName[] = "standin";
char noPassword[] = "x";
char* noMembers[] = {nullptr};

} // namespace

extern "C" int getpwent_r(struct passwd* entry, char* buffer, size_t size, struct passwd** found) {
    if (!walk)
        return next<int (*)(struct passwd*, char*, size_t, struct passwd**)>("getpwent_r")(
            entry, buffer, size, found);
    *found = nullptr;
    if (walk->tooSmallOnce) {
        walk->tooSmallOnce = false;
        return ERANGE;
    }
    if (walk->at == walk->users.size())
        return walk->walkEnd;
    const auto [uid, gid] = walk->users[walk->at++];
    *entry = {};
    entry->pw_name = entry->pw_dir = entry->pw_shell = entry->pw_gecos = standInName;
    entry->pw_passwd = noPassword;
    entry->pw_uid = uid;
    entry->pw_gid = gid;
    *found = entry;
    return 0;
}

extern "C" int getgrgid_r(gid_t gid, struct group* entry, char* buffer, size_t size,
                          struct group** found) {
    if (!memberlessGroup || *memberlessGroup != gid)
        return next<int (*)(gid_t, struct group*, char*, size_t, struct group**)>("getgrgid_r")(
            gid, entry, buffer, size, found);
    *entry = {};
    entry->gr_name = standInName;
    entry->gr_passwd = noPassword;
    entry->gr_gid = gid;
    entry->gr_mem = noMembers;
    *found = entry;
    return 0;
}

extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) {
    if (!list || std::strcmp(name, zova::accessListAttribute) != 0)
        return next<ssize_t (*)(const char*, const char*, void*, size_t)>("getxattr")(path, name,
                                                                                      value, size);
    if (list->error) {
        errno = list->error;
        return -1;
    }
    if (size == 0)
        return static_cast<ssize_t>(list->value.size());
    if (size < list->value.size()) {
        errno = ERANGE;
        return -1;
    }
    std::memcpy(value, list->value.data(), list->value.size());
    return static_cast<ssize_t>(list->value.size());
}

namespace zova {
namespace {

namespace fs = std::filesystem;

// A stored access list of these entries (tag, permissions, identifier), little-endian.
std::string storedList(std::initializer_list<AccessEntry> entries, uint32_t version = 2) {
    std::string bytes;
    auto put = [&](uint32_t value, int length) {
        for (int i = 0; i < length; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(version, 4);
    for (const auto& e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return bytes;
}

class LibraryTrust : public ::testing::Test {
protected:
    void TearDown() override {
        walk.reset();
        memberlessGroup.reset();
        list.reset();
    }
    // A file of the test's own with this mode; `gid` is its group.
    void makeFile(mode_t mode) {
        std::ofstream(file) << "library";
        ::chmod(file.c_str(), mode);
        struct stat st {};
        ::stat(file.c_str(), &st);
        gid = st.st_gid;
    }
    // Why others may write it, as checkLibrary asks.
    std::optional<std::string> whyOthersMayWriteFile() {
        const Descriptor open(::open(file.c_str(), O_PATH | O_CLOEXEC));
        return whyOthersMayWrite(open.get(), "lib.so");
    }
    zova::testing::ScratchFolder scratch{"library-trust"};
    const fs::path file = scratch / "lib.so";
    gid_t gid = 0;
};

// The file's group may write it; the group database names no member. Whether the group is
// the user's own rests on the walk of the password database alone.
TEST_F(LibraryTrust, AGroupIsTheUsersOwnOnlyWhereAWholeWalkShowsIt) {
    makeFile(0664);
    memberlessGroup = gid;
    const std::string shared = "lib.so may be written by its group standin, which others share";
    const uid_t self = ::geteuid();
    struct Case {
        const char* what;
        StandInWalk walk;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {"the user alone", {{{self, gid}}}, std::nullopt},
        {"the user, the entry asking for room first", {{{self, gid}}, ENOENT, true}, std::nullopt},
        {"a database that lists nobody", {}, shared},
        {"a database that lists others but not the user", {{{12345, gid + 1}}}, shared},
        {"a walk that fails midway", {{{self, gid}}, EIO}, shared},
        {"another user of the group", {{{self, gid}, {12345, gid}}}, shared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walk = c.walk;
        EXPECT_EQ(whyOthersMayWriteFile(), c.why);
    }
}

// A list that is there but cannot be read counts as one that lets others write; one that
// is not there, or a file system that keeps none, leaves the mode alone to say it.
TEST_F(LibraryTrust, AnAccessListThatCannotBeReadLetsOthersWrite) {
    const std::string unreadable = "lib.so has an access list that cannot be read (";
    const std::string notAList = unreadable + "it is not an access list of the kernel's form)";
    const std::string byUser = "lib.so may be written by user 12345 through its access list";
    const AccessEntry owner{acl::userObject, 6, ~0u}, other{acl::user, 6, 12345},
        group{acl::groupObject, 4, ~0u}, mask{acl::mask, 6, ~0u}, rest{acl::other, 4, ~0u};
    std::string large = storedList({owner, group, mask, rest});
    for (int i = 0; i < 600; ++i) // more than a page of entries, the writer last
        large += storedList({{acl::user, 4, static_cast<uint32_t>(20000 + i)}}).substr(4);
    large += storedList({other}).substr(4);
    struct Case {
        const char* what;
        StandInList list;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {"no list", {"", ENODATA}, std::nullopt},
        {"no lists on the file system", {"", ENOTSUP}, std::nullopt},
        {"a list that gives nobody else write",
         {storedList({owner, group, mask, rest}), 0},
         std::nullopt},
        {"a list that gives another user write",
         {storedList({owner, other, group, mask, rest}), 0},
         byUser},
        {"a list larger than a page", {large, 0}, byUser},
        {"a read that fails", {"", EIO}, unreadable + "Input/output error)"},
        {"another version", {storedList({owner, group, mask, rest}, 1), 0}, notAList},
        {"a list cut inside an entry", {storedList({owner, other}).substr(0, 13), 0}, notAList},
        {"a list cut inside its header", {"\x02\0", 0}, notAList},
    };
    makeFile(0644);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list = c.list;
        EXPECT_EQ(whyOthersMayWriteFile(), c.why);
    }
}

} // namespace
} // namespace zova

// Whether others may write a file, where the system's databases and a file's access list do
// not say it plainly. The test program stands in for the C library's walk of the password
// database, its group lookup and its reading of extended attributes, which the platform
// library calls, to give it a database that lists nobody or a list that cannot be read.
#include "Platform/Automation/LibraryTrust.h"
#include "Platform/Automation/AccessList.h"
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Automation/Descriptor.h"
#include "tests/ScopedVariable.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <map>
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
// While set, the group database knows this group, with this name and these members.
struct StandInGroup {
    gid_t gid = 0;
    std::string name = "standin";
    std::vector<std::string> members;
    std::vector<char*> memberList;
};
std::optional<StandInGroup> knownGroup;
// While set, the password database gives these names these user IDs.
std::map<std::string, uid_t> namedUsers;
// While set, the password database gives this process's user this name and primary group.
std::optional<std::pair<std::string, gid_t>> userEntry;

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

// Fills a stand-in entry of the password database.
void fill(struct passwd* entry, char* name, uid_t uid, gid_t gid) {
    *entry = {};
    entry->pw_name = name;
    entry->pw_dir = entry->pw_shell = entry->pw_gecos = standInName;
    entry->pw_passwd = noPassword;
    entry->pw_uid = uid;
    entry->pw_gid = gid;
}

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
    fill(entry, standInName, uid, gid);
    *found = entry;
    return 0;
}

extern "C" int getpwnam_r(const char* name, struct passwd* entry, char* buffer, size_t size,
                          struct passwd** found) {
    const auto known = namedUsers.find(name);
    if (known == namedUsers.end())
        return next<int (*)(const char*, struct passwd*, char*, size_t, struct passwd**)>(
            "getpwnam_r")(name, entry, buffer, size, found);
    fill(entry, standInName, known->second, 0);
    *found = entry;
    return 0;
}

extern "C" int getpwuid_r(uid_t uid, struct passwd* entry, char* buffer, size_t size,
                          struct passwd** found) {
    if (!userEntry || uid != ::geteuid())
        return next<int (*)(uid_t, struct passwd*, char*, size_t, struct passwd**)>("getpwuid_r")(
            uid, entry, buffer, size, found);
    fill(entry, userEntry->first.data(), uid, userEntry->second);
    *found = entry;
    return 0;
}

extern "C" int getgrgid_r(gid_t gid, struct group* entry, char* buffer, size_t size,
                          struct group** found) {
    if (!knownGroup || knownGroup->gid != gid)
        return next<int (*)(gid_t, struct group*, char*, size_t, struct group**)>("getgrgid_r")(
            gid, entry, buffer, size, found);
    knownGroup->memberList.clear();
    for (auto& member : knownGroup->members)
        knownGroup->memberList.push_back(member.data());
    knownGroup->memberList.push_back(nullptr);
    *entry = {};
    entry->gr_name = knownGroup->name.data();
    entry->gr_passwd = noPassword;
    entry->gr_gid = gid;
    entry->gr_mem = knownGroup->memberList.data();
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
        knownGroup.reset();
        namedUsers.clear();
        userEntry.reset();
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
        return whyOthersMayWrite(open.get(), "lib.so", "/lib.so");
    }
    zova::testing::ScratchFolder scratch{"library-trust"};
    const fs::path file = scratch / "lib.so";
    gid_t gid = 0;
};

// What a reason that a write bit gives ends with.
std::string ended() {
    return " (run 'chmod go-w /lib.so' to end that)";
}

// The file's group may write it; the group database names no member. Whether the group is
// the user's own rests on the walk of the password database alone, and a walk that proves
// nothing says so.
TEST_F(LibraryTrust, AGroupIsTheUsersOwnOnlyWhereAWholeWalkShowsIt) {
    makeFile(0664);
    knownGroup = StandInGroup{gid};
    const std::string shared =
        "lib.so may be written by its group standin, which others share" + ended();
    const std::string unlisted =
        "lib.so may be written by its group standin, which others may share: the users cannot "
        "be listed" +
        ended();
    const uid_t self = ::geteuid();
    struct Case {
        const char* what;
        StandInWalk walk;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {"the user alone", {{{self, gid}}}, std::nullopt},
        {"the user, the entry asking for room first", {{{self, gid}}, ENOENT, true}, std::nullopt},
        {"a database that lists nobody", {}, unlisted},
        {"a database that lists others but not the user", {{{12345, gid + 1}}}, unlisted},
        {"a walk that fails midway", {{{self, gid}}, EIO}, unlisted},
        {"another user of the group", {{{self, gid}, {12345, gid}}}, shared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walk = c.walk;
        EXPECT_EQ(whyOthersMayWriteFile(), c.why);
    }
}

// A member that the group database names is the user's own only where it is the user or
// root, however the walk of the password database ends.
TEST_F(LibraryTrust, AGroupThatNamesAnotherUserIsShared) {
    makeFile(0664);
    walk = StandInWalk{{{::geteuid(), gid}}};
    namedUsers = {{"me", ::geteuid()}, {"admin", 0}, {"other", 12345}};
    const std::string shared =
        "lib.so may be written by its group standin, which others share" + ended();
    struct Case {
        std::vector<std::string> members;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {{}, std::nullopt},  {{"me", "admin"}, std::nullopt},        {{"me", "other"}, shared},
        {{"other"}, shared}, {{"zova-nobody-of-that-name"}, shared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.members));
        knownGroup = StandInGroup{gid, "standin", c.members};
        walk->at = 0;
        EXPECT_EQ(whyOthersMayWriteFile(), c.why);
    }
}

// The user's private group (named as the user, the user's primary group, no other member)
// is the user's own though the password database cannot be listed: a directory service
// that does not list its users, with a group for each.
TEST_F(LibraryTrust, AUsersPrivateGroupIsTheirsWithoutAWalk) {
    makeFile(0664);
    walk = StandInWalk{};
    namedUsers = {{"other", 12345}};
    const std::string unlisted =
        "lib.so may be written by its group zovauser, which others may share: the users cannot "
        "be listed" +
        ended();
    struct Case {
        const char* what;
        std::pair<std::string, gid_t> user;
        std::vector<std::string> members;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {"the user's private group", {"zovauser", gid}, {}, std::nullopt},
        {"another user's name", {"zovaother", gid}, {}, unlisted},
        {"not the user's primary group", {"zovauser", gid + 1}, {}, unlisted},
        {"another member",
         {"zovauser", gid},
         {"other"},
         "lib.so may be written by its group zovauser, which others share" + ended()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        userEntry = c.user;
        knownGroup = StandInGroup{gid, "zovauser", c.members};
        walk->at = 0;
        EXPECT_EQ(whyOthersMayWriteFile(), c.why);
    }
}

// A group this process is not in is never its own, though nothing shows another user in it:
// a user of a directory whose primary group it is may write the file. The access list gives
// the group write; the file's own group, which the process is in, does not.
TEST_F(LibraryTrust, AGroupTheUserIsNotInIsNeverTheirs) {
    makeFile(0644);
    std::vector<gid_t> mine(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    mine.resize(
        static_cast<size_t>(std::max(::getgroups(static_cast<int>(mine.size()), mine.data()), 0)));
    mine.push_back(::getegid());
    gid_t elsewhere = 54321;
    while (std::find(mine.begin(), mine.end(), elsewhere) != mine.end())
        ++elsewhere;
    const AccessEntry owner{acl::userObject, 6, ~0u}, ownGroup{acl::groupObject, 4, ~0u},
        mask{acl::mask, 6, ~0u}, rest{acl::other, 4, ~0u};
    struct Case {
        const char* what;
        gid_t listed;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {"the process's own group", gid, std::nullopt},
        {"a group it is not in", elsewhere,
         "lib.so may be written by group standin through its access list, which this user is "
         "not in" +
             ended()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing else shows another user in it: the walk gives it to nobody, and it is even
        // named and numbered as the user's private group.
        knownGroup = StandInGroup{c.listed};
        walk = StandInWalk{{{::geteuid(), c.listed}}};
        userEntry = {"standin", c.listed};
        list = StandInList{storedList({owner, {acl::group, 6, c.listed}, ownGroup, mask, rest})};
        EXPECT_EQ(whyOthersMayWriteFile(), c.why);
    }
}

// An entry's identifier has four bytes: one above 65535 is neither root nor the user, whose
// numbers it would give in two.
TEST_F(LibraryTrust, AnAccessListIdAbove65535IsAnotherUsersOrGroups) {
    makeFile(0644);
    const AccessEntry owner{acl::userObject, 6, ~0u}, ownGroup{acl::groupObject, 4, ~0u},
        mask{acl::mask, 6, ~0u}, rest{acl::other, 4, ~0u};
    const uint32_t high = 0x10000u;
    const uint32_t aboveUser = high | (::geteuid() & 0xFFFFu);
    const uint32_t aboveGroup = high | (::getegid() & 0xFFFFu);
    knownGroup = StandInGroup{static_cast<gid_t>(aboveGroup & 0xFFFFu)};
    walk = StandInWalk{{{::geteuid(), ::getegid()}}};
    struct Case {
        AccessEntry entry;
        std::string why;
    };
    const Case cases[] = {
        {{acl::user, 6, high},
         "lib.so may be written by user 65536 through its access list" + ended()},
        {{acl::user, 6, aboveUser},
         "lib.so may be written by user " + std::to_string(aboveUser) + " through its access list" +
             ended()},
        {{acl::group, 6, aboveGroup},
         "lib.so may be written by group " + std::to_string(aboveGroup) +
             " through its access list, which this user is not in" + ended()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.id);
        list = StandInList{storedList({owner, c.entry, ownGroup, mask, rest})};
        walk->at = 0;
        EXPECT_EQ(whyOthersMayWriteFile(), c.why);
    }
}

// A list that is there but cannot be read counts as one that lets others write; one that
// is not there, or a file system that keeps none, leaves the mode alone to say it.
TEST_F(LibraryTrust, AnAccessListThatCannotBeReadLetsOthersWrite) {
    const std::string unreadable = "lib.so has an access list that cannot be read (";
    const std::string notAList = unreadable + "it is not an access list of the kernel's form)";
    const std::string byUser =
        "lib.so may be written by user 12345 through its access list" + ended();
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

// Writes an entry as the file layer, which lies above this layer, does: a new file put in
// its place, with the mode of the one it replaces or, new, 0666 less the umask.
void writeAsTheFileLayer(const fs::path& file, std::string_view text) {
    struct stat previous {};
    const bool replaces = ::stat(file.c_str(), &previous) == 0;
    const fs::path fresh = file.string() + ".new";
    {
        const Descriptor made(
            ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0 : 0666));
        ASSERT_GE(made.get(), 0) << fresh;
        ASSERT_EQ(::write(made.get(), text.data(), text.size()), ssize_t(text.size()));
        if (replaces) {
            ASSERT_EQ(::fchmod(made.get(), previous.st_mode & 07777), 0);
        }
    }
    ASSERT_EQ(::rename(fresh.c_str(), file.c_str()), 0);
}

// The class registry that registering makes, on a machine whose password database lists
// nobody: its folders are the user's alone and its entries no one else may write, whatever
// the umask, so that its readers take what it wrote.
class RegistryUnderUmask : public LibraryTrust {
protected:
    void SetUp() override {
        setClassEntryWriter(&writeAsTheFileLayer);
        walk = StandInWalk{};
        knownGroup = StandInGroup{::getegid()};
    }
    void TearDown() override {
        ::umask(kept);
        LibraryTrust::TearDown();
    }
    static mode_t modeOf(const fs::path& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    const RegisteredClass entry{"Zova.Umask", "{6}", ZOVA_TEST_LIBRARY, "", "Apartment", 0};
    const mode_t kept = ::umask(022);
    zova::testing::ScopedVariable dataHome{"XDG_DATA_HOME"};
};

TEST_F(RegistryUnderUmask, TheFoldersMadeArePrivateAndTheEntryWrittenByNoOneElse) {
    for (const mode_t mask : {mode_t(000), mode_t(002), mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const fs::path data = scratch / ("data-" + std::to_string(mask));
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        ::umask(mask);
        EXPECT_EQ(whyClassRegistryIsUnwritable(), std::nullopt);
        EXPECT_NO_THROW(writeClassEntry(entry));
        ::umask(022);
        for (const fs::path& folder : {data, data / "zova", data / "zova" / "classes"})
            EXPECT_EQ(modeOf(folder), 0700u) << folder;
        EXPECT_EQ(modeOf(classRegistryFolder() / "zova.umask.class") & 022, 0u);
        const auto found = findClass("Zova.Umask");
        EXPECT_TRUE(found && found->library == ZOVA_TEST_LIBRARY);
    }
}

// An entry that others may write, as one written under a lenient umask: replaced by one
// that nobody else may write, rather than refused for ever. The folder was there, and keeps
// its mode.
TEST_F(RegistryUnderUmask, AnEntryThatOthersMayWriteIsMadePrivate) {
    ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);
    fs::create_directories(classRegistryFolder());
    ::chmod(classRegistryFolder().c_str(), 0711);
    const fs::path file = classRegistryFolder() / "zova.umask.class";
    for (const mode_t mode : {0666, 0664, 0646, 0600}) {
        SCOPED_TRACE(mode);
        std::ofstream(file) << "ProgID=Zova.Umask\nLibrary=/elsewhere.so\n";
        ::chmod(file.c_str(), mode);
        writeClassEntry(entry);
        EXPECT_EQ(modeOf(file), mode & 0755u);
        EXPECT_EQ(modeOf(classRegistryFolder()), 0711u);
        const auto found = findClass("Zova.Umask");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->library, ZOVA_TEST_LIBRARY);
    }
}

} // namespace
} // namespace zova

#include "LibraryTrust.h"

#include "AccessList.h"
#include "Descriptor.h"
#include "LibraryImage.h"
#include "LinkRule.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zova {

namespace {

// As many links as the kernel follows in one path.
constexpr int mostLinks = 40;

std::string procName(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// A buffer for the reentrant lookups of the password and group databases.
std::vector<char> lookupBuffer() {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    return std::vector<char>(size > 0 ? static_cast<size_t>(std::max(size, 16384L)) : 16384);
}

bool isUserOrRoot(uid_t uid) {
    return uid == 0 || uid == ::geteuid();
}

// The group's name, or its number where the group database has none.
std::string groupName(gid_t gid) {
    auto buffer = lookupBuffer();
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(gid);
}

// The most room given to one entry of the password database.
constexpr size_t largestEntryBuffer = size_t(1) << 20;

// What the password database, walked whole, shows of the users whose primary group is
// `gid`.
enum class WalkShows {
    NoOtherUser, // nobody but this process's user and root
    OtherUser,   // another user
    Nothing,     // the walk did not end as a whole walk ends (an error other than the end,
                 // an entry too large), or did not list this process's user (a database
                 // that cannot be listed whole, such as a directory service)
};

WalkShows walkOfPrimaryGroup(gid_t gid) {
    // The walk of the password database is one per process at a time.
    static std::mutex walking;
    std::lock_guard held(walking);
    auto buffer = lookupBuffer();
    bool listsUser = false, others = false, whole = false;
    ::setpwent();
    while (!others) {
        struct passwd user {};
        struct passwd* next = nullptr;
        const int error = ::getpwent_r(&user, buffer.data(), buffer.size(), &next);
        if (error == ERANGE && buffer.size() < largestEntryBuffer) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error == ENOENT && !next) {
            whole = true;
            break;
        }
        if (error != 0 || !next)
            break;
        listsUser = listsUser || next->pw_uid == ::geteuid();
        others = next->pw_gid == gid && !isUserOrRoot(next->pw_uid);
    }
    ::endpwent();
    if (others)
        return WalkShows::OtherUser;
    return whole && listsUser ? WalkShows::NoOtherUser : WalkShows::Nothing;
}

// Whether this process is in the group: its effective group or one of its others.
bool callerIsIn(gid_t gid) {
    if (gid == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<size_t>(count) : 0);
    const int got = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Whether the group is this process's user's private group: named as the user, and the
// user's primary group in the password database.
bool isUsersPrivateGroup(const struct group& found) {
    auto buffer = lookupBuffer();
    struct passwd entry {};
    struct passwd* user = nullptr;
    return ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &user) == 0 && user &&
           user->pw_gid == found.gr_gid && user->pw_name &&
           std::strcmp(user->pw_name, found.gr_name) == 0;
}

// Why a user other than this process's user and root may be in the group (what follows its
// name in a reason), or none: the group is the user's own only where that is shown. The
// group database names no member but the user and root, the process is in it, and it is
// the user's private group, or the group database knows it and the walk of the password
// database shows no other user whose primary group it is (see walkOfPrimaryGroup). The
// reason says the most that is shown: another user in it before a group the process is not
// in, and that before what could not be shown.
std::optional<std::string> whyGroupHoldsOthers(gid_t gid) {
    const bool in = callerIsIn(gid);
    auto buffer = lookupBuffer();
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0)
        found = nullptr;
    for (char** member = found ? found->gr_mem : nullptr; member && *member; ++member) {
        auto userBuffer = lookupBuffer();
        struct passwd user {};
        struct passwd* known = nullptr;
        if (::getpwnam_r(*member, &user, userBuffer.data(), userBuffer.size(), &known) != 0 ||
            !known || !isUserOrRoot(known->pw_uid))
            return "which others share";
    }
    if (in && found && isUsersPrivateGroup(*found))
        return std::nullopt;
    const WalkShows walk = walkOfPrimaryGroup(gid);
    if (walk == WalkShows::OtherUser)
        return "which others share";
    if (!in)
        return "which this user is not in";
    if (!found)
        return "which others may share: the group database does not know it";
    if (walk == WalkShows::NoOtherUser)
        return std::nullopt;
    return "which others may share: the users cannot be listed";
}

// What ends the write that others may do: the group's and all's write bits, which, with an
// access list, are its mask and so bound every named user and group too.
std::string mend(const std::string& path) {
    return " (run 'chmod go-w " + path + "' to end that)";
}

std::optional<std::string> whyGroupMayWrite(gid_t gid, const std::string& shown,
                                            const std::string& path, bool listed) {
    const auto why = whyGroupHoldsOthers(gid);
    if (!why)
        return std::nullopt;
    return shown + " may be written by " + (listed ? "group " : "its group ") + groupName(gid) +
           (listed ? " through its access list, " : ", ") + *why + mend(path);
}

} // namespace

std::optional<std::string> whyOthersMayWrite(int fd, const std::string& shown,
                                             const std::string& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return shown + " cannot be examined: " + std::strerror(errno);
    if (!isUserOrRoot(st.st_uid))
        return shown + " belongs to another user";
    if (S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        return std::nullopt;
    if (st.st_mode & S_IWOTH)
        return shown + " may be written by all" + mend(path);
    // A descriptor opened only to walk a path (O_PATH) is read through its /proc name. A
    // list that is there but cannot be read may give anybody the file.
    const AccessList list = accessListOf(procName(fd).c_str());
    if (list.state == AccessList::State::Unreadable)
        return shown + " has an access list that cannot be read (" + list.why + ")";
    const auto& entries = list.entries;
    // With an access list, the group's bits of the mode are its mask: what the owning group,
    // the named users and the named groups may do at the most.
    uint16_t mask = 0x07;
    for (const auto& entry : entries)
        if (entry.tag == acl::mask)
            mask = entry.permissions;
    bool groupWrites = (st.st_mode & S_IWGRP) != 0;
    for (const auto& entry : entries) {
        const bool writes = (entry.permissions & mask & acl::write) != 0;
        if (entry.tag == acl::groupObject)
            groupWrites = writes;
        else if (writes && entry.tag == acl::user && !isUserOrRoot(entry.id))
            return shown + " may be written by user " + std::to_string(entry.id) +
                   " through its access list" + mend(path);
    }
    if (groupWrites)
        if (auto why = whyGroupMayWrite(st.st_gid, shown, path, false))
            return why;
    for (const auto& entry : entries)
        if (entry.tag == acl::group && (entry.permissions & mask & acl::write))
            if (auto why = whyGroupMayWrite(entry.id, shown, path, true))
                return why;
    return std::nullopt;
}

namespace {

// Whether the protected-links rule lets this process follow the link (of status `link`)
// in the folder open at `folder`.
bool mayFollow(int folder, const struct stat& link) {
    struct stat st {};
    return ::fstat(folder, &st) == 0 && linkMayBeFollowed(link, st);
}

// The names of a path, the first last, to be taken from the back.
void walkLater(std::vector<std::string>& ahead, const std::string& path) {
    std::vector<std::string> names;
    for (size_t at = 0; at < path.size();) {
        const size_t end = std::min(path.find('/', at), path.size());
        if (end > at)
            names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    ahead.insert(ahead.end(), names.rbegin(), names.rend());
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string above(const std::string& folder) {
    const size_t slash = folder.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

CheckedLibrary refused(std::string why) {
    return {CheckedLibrary::Verdict::Refused, std::move(why)};
}

CheckedLibrary unopened(const std::string& path, int error) {
    return {CheckedLibrary::Verdict::Missing,
            path + ": cannot open shared object file: " + std::strerror(error)};
}

CheckedLibrary untrusted(const std::string& why) {
    return refused("lies where others may write: " + why);
}

} // namespace

CheckedLibrary checkLibrary(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return refused("is not named by an absolute path");
    Descriptor folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string way = "/";
    if (folder.get() < 0)
        return unopened(path, errno);
    if (auto why = whyOthersMayWrite(folder.get(), way, way))
        return untrusted(*why);
    std::vector<std::string> ahead;
    walkLater(ahead, path);
    // Links followed, and names found changed between a look and an open (each counts as a
    // link, so that a name swapped without end cannot hold the walk).
    int links = 0;
    while (!ahead.empty()) {
        const std::string name = ahead.back();
        ahead.pop_back();
        const bool last = ahead.empty();
        if (name == ".")
            continue;
        struct stat st {};
        const std::string here = name == ".." ? above(way) : joined(way, name);
        if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return unopened(path, errno);
        if (S_ISLNK(st.st_mode)) {
            if (!mayFollow(folder.get(), st))
                return untrusted(here + " is another user's link in a folder that others may "
                                        "write");
            if (++links > mostLinks)
                return unopened(path, ELOOP);
            std::vector<char> target(static_cast<size_t>(PATH_MAX) + 1);
            const ssize_t got =
                ::readlinkat(folder.get(), name.c_str(), target.data(), target.size() - 1);
            if (got < 0 && errno == EINVAL) {
                ahead.push_back(name); // no longer a link: look again
                continue;
            }
            if (got < 0)
                return unopened(path, errno);
            const std::string to(target.data(), static_cast<size_t>(got));
            if (to.starts_with("/")) {
                folder = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                way = "/";
                if (folder.get() < 0)
                    return unopened(path, errno);
            }
            walkLater(ahead, to);
            continue;
        }
        if (!last || S_ISDIR(st.st_mode)) {
            Descriptor next(::openat(folder.get(), name.c_str(),
                                     O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (next.get() < 0 && errno == ELOOP && ++links <= mostLinks) {
                ahead.push_back(name); // made a link since the look: look again
                continue;
            }
            if (next.get() < 0)
                return unopened(path, errno);
            if (auto why = whyOthersMayWrite(next.get(), here, here))
                return untrusted(*why);
            folder = std::move(next);
            way = here;
            continue;
        }
        if (!S_ISREG(st.st_mode))
            return refused("is not a regular file");
        // Opening never waits (a FIFO put there since the look), and what was opened is
        // what is checked from here on.
        Descriptor file(::openat(folder.get(), name.c_str(),
                                 O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (file.get() < 0 && errno == ELOOP && ++links <= mostLinks) {
            ahead.push_back(name);
            continue;
        }
        if (file.get() < 0)
            return unopened(path, errno);
        if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return refused("is not a regular file");
        if (auto why = whyOthersMayWrite(file.get(), here, here))
            return untrusted(*why);
        if (auto cut = whyImageIsCutShort(file.get()))
            return refused(*cut);
        return {CheckedLibrary::Verdict::Checked, {}, file.release()};
    }
    return refused("is not a regular file");
}

void* loadCheckedLibrary(CheckedLibrary& library, const std::string& path, int flags,
                         std::string& why) {
    const std::string name = procName(library.fd());
    void* handle = ::dlopen(name.c_str(), flags);
    if (!handle) {
        const char* error = ::dlerror();
        why = error ? error : name + ": it cannot be loaded";
        for (size_t at = why.find(name); at != std::string::npos;
             at = why.find(name, at + path.size()))
            why.replace(at, name.size(), path);
        return nullptr;
    }
    // The loader keeps the name it was given as a name of the library it returned (one it
    // mapped, or one it had mapped before from the same file) and takes a later load of that
    // name for that library: the descriptor behind the name stays open with the process.
    library.keepOpen();
    return handle;
}

} // namespace zova

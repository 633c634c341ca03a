#include "LibraryTrust.h"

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
#include <sys/xattr.h>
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

// Whether a user other than this process's user and root may be in the group: one of its
// members in the group database, or one whose primary group it is in the password database.
// A group that the group database does not know may hold anybody.
bool groupHoldsOthers(gid_t gid) {
    auto buffer = lookupBuffer();
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return true;
    for (char** member = found->gr_mem; member && *member; ++member) {
        auto userBuffer = lookupBuffer();
        struct passwd user {};
        struct passwd* known = nullptr;
        if (::getpwnam_r(*member, &user, userBuffer.data(), userBuffer.size(), &known) != 0 ||
            !known || !isUserOrRoot(known->pw_uid))
            return true;
    }
    // The walk of the password database is one per process at a time.
    static std::mutex walking;
    std::lock_guard held(walking);
    ::setpwent();
    bool others = false;
    struct passwd user {};
    struct passwd* next = nullptr;
    while (!others && ::getpwent_r(&user, buffer.data(), buffer.size(), &next) == 0 && next)
        others = next->pw_gid == gid && !isUserOrRoot(next->pw_uid);
    ::endpwent();
    return others;
}

// The entries of a POSIX access list as the kernel keeps it in system.posix_acl_access.
struct AccessEntry {
    uint16_t tag;
    uint16_t permissions;
    uint32_t id;
};
constexpr uint32_t aclVersion = 2;
constexpr uint16_t aclUser = 0x02, aclGroupObject = 0x04, aclGroup = 0x08, aclMask = 0x10;
constexpr uint16_t aclWrite = 0x02;

std::vector<AccessEntry> accessList(int fd) {
    std::vector<char> bytes(4096);
    // A descriptor opened only to walk a path (O_PATH) is read through its /proc name.
    const ssize_t got =
        ::getxattr(procName(fd).c_str(), "system.posix_acl_access", bytes.data(), bytes.size());
    std::vector<AccessEntry> entries;
    uint32_t version = 0;
    if (got < static_cast<ssize_t>(sizeof version))
        return entries;
    std::memcpy(&version, bytes.data(), sizeof version);
    if (version != aclVersion)
        return entries;
    for (size_t at = sizeof version; at + sizeof(AccessEntry) <= static_cast<size_t>(got);
         at += sizeof(AccessEntry)) {
        AccessEntry entry{};
        std::memcpy(&entry, bytes.data() + at, sizeof entry);
        entries.push_back(entry);
    }
    return entries;
}

std::optional<std::string> whyGroupMayWrite(gid_t gid, const std::string& shown, bool listed) {
    if (!groupHoldsOthers(gid))
        return std::nullopt;
    return shown + " may be written by " + (listed ? "group " : "its group ") + groupName(gid) +
           (listed ? " through its access list, which others share" : ", which others share");
}

} // namespace

std::optional<std::string> whyOthersMayWrite(int fd, const std::string& shown) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return shown + " cannot be examined: " + std::strerror(errno);
    if (!isUserOrRoot(st.st_uid))
        return shown + " belongs to another user";
    if (S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        return std::nullopt;
    if (st.st_mode & S_IWOTH)
        return shown + " may be written by all";
    const auto entries = accessList(fd);
    // With an access list, the group's bits of the mode are its mask: what the owning group,
    // the named users and the named groups may do at the most.
    uint16_t mask = 0x07;
    for (const auto& entry : entries)
        if (entry.tag == aclMask)
            mask = entry.permissions;
    bool groupWrites = (st.st_mode & S_IWGRP) != 0;
    for (const auto& entry : entries) {
        const bool writes = (entry.permissions & mask & aclWrite) != 0;
        if (entry.tag == aclGroupObject)
            groupWrites = writes;
        else if (writes && entry.tag == aclUser && !isUserOrRoot(entry.id))
            return shown + " may be written by user " + std::to_string(entry.id) +
                   " through its access list";
    }
    if (groupWrites)
        if (auto why = whyGroupMayWrite(st.st_gid, shown, false))
            return why;
    for (const auto& entry : entries)
        if (entry.tag == aclGroup && (entry.permissions & mask & aclWrite))
            if (auto why = whyGroupMayWrite(entry.id, shown, true))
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
    if (auto why = whyOthersMayWrite(folder.get(), way))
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
            if (auto why = whyOthersMayWrite(next.get(), here))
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
        if (auto why = whyOthersMayWrite(file.get(), here))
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

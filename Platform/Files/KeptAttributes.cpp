#include "KeptAttributes.h"

#include "../Automation/AccessList.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/xattr.h>
#include <unistd.h>

namespace zova::files {

namespace {

// The names of the extended attributes of the file, each ended by NUL.
std::string attributeNames(const char* path) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::listxattr(path, nullptr, 0);
        if (size <= 0)
            return {};
        std::string names(static_cast<size_t>(size), '\0');
        const ssize_t got = ::listxattr(path, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<size_t>(got));
            return names;
        }
        if (errno != ERANGE)
            return {};
    }
    return {};
}

// Who the previous file let in, as permission bits (rwx, 0 to 7) its access list or, without
// one, its mode gives each: the owner, the owning group and others; and the least that any
// named user or group gets (7 where none is named). The mask is applied.
struct Rights {
    mode_t owner = 0, group = 0, other = 0, leastNamed = 07;
};
Rights rightsOf(const AccessList& list, mode_t mode) {
    Rights rights{(mode >> 6) & 07, (mode >> 3) & 07, mode & 07};
    if (list.state != AccessList::State::Read)
        return rights;
    mode_t masked = 07;
    for (const auto& entry : list.entries)
        if (entry.tag == acl::mask)
            masked = entry.permissions & 07;
    for (const auto& entry : list.entries) {
        const mode_t bits = entry.permissions & 07;
        if (entry.tag == acl::groupObject)
            rights.group = bits & masked;
        else if (entry.tag == acl::user || entry.tag == acl::group)
            rights.leastNamed &= bits & masked;
    }
    return rights;
}

// The permission bits of a file that has not the previous file's access list (of `mode`,
// its list `list`; its owner and group kept or not), so that no one gets more of it than
// the previous file gave them. Its owner keeps the owner's bits. Where the owner is another,
// the previous owner is among its group or others; where the group is another, the previous
// group's members are among its others; a user or group that the list named is among them
// too, and gets no more than the least that the list gave any. A list that cannot be read
// may have named anyone: the group and others then get nothing.
mode_t bitsWithoutList(const AccessList& list, mode_t mode, bool ownerKept, bool groupKept) {
    if (list.state == AccessList::State::Unreadable)
        return mode & 0700;
    const Rights was = rightsOf(list, mode);
    const mode_t everyone = was.leastNamed & (ownerKept ? 07 : was.owner);
    const mode_t other = was.other & everyone & (groupKept ? 07 : was.group);
    const mode_t group = groupKept ? was.group & everyone : other;
    return (mode & 0700) | (group << 3) | other;
}

} // namespace

int keepAttributes(int fd, const struct stat& made, const char* previous, const struct stat& like,
                   std::vector<std::string>& notKept) {
    bool ownerKept = like.st_uid == made.st_uid;
    bool groupKept = like.st_gid == made.st_gid;
    if (!ownerKept || !groupKept) {
        // Giving the file away is for a privileged process; a member of the group may
        // still give it the group.
        if (::fchown(fd, like.st_uid, like.st_gid) == 0)
            ownerKept = groupKept = true;
        else if (!groupKept && ::fchown(fd, static_cast<uid_t>(-1), like.st_gid) == 0)
            groupKept = true;
    }
    const AccessList list = accessListOf(previous);
    // Until the list is given back, and where it cannot be, the file is no more open to
    // anyone than the list made the previous one.
    mode_t mode =
        (like.st_mode & 07000) | bitsWithoutList(list, like.st_mode, ownerKept, groupKept);
    if (!ownerKept)
        mode &= ~mode_t(S_ISUID);
    if (!groupKept)
        mode &= ~mode_t(S_ISGID);
    // The new file may have been given the default access list of its folder: it has the
    // previous file's list, or none.
    if (::fremovexattr(fd, accessListAttribute) != 0 && errno != ENODATA && errno != ENOTSUP)
        return errno;
    if (::fchmod(fd, mode) != 0)
        return errno;
    // The list names the owner and the owning group: it is given back only to a file of
    // theirs.
    if (list.state == AccessList::State::Unreadable ||
        (list.state == AccessList::State::Read &&
         (!ownerKept || !groupKept ||
          ::fsetxattr(fd, accessListAttribute, list.value.data(), list.value.size(), 0) != 0)))
        notKept.emplace_back(accessListAttribute);
    const std::string names = attributeNames(previous);
    for (size_t at = 0; at < names.size();) {
        const std::string_view name = names.c_str() + at;
        at += name.size() + 1;
        if (name == accessListAttribute)
            continue;
        const auto value = readAttribute(previous, name.data()).value;
        if (!value || ::fsetxattr(fd, name.data(), value->data(), value->size(), 0) != 0)
            notKept.emplace_back(name);
    }
    return 0;
}

std::vector<std::string> attributeNamesOf(const char* path) {
    std::vector<std::string> out;
    const std::string names = attributeNames(path);
    for (size_t at = 0; at < names.size(); at += out.back().size() + 1)
        out.emplace_back(names.c_str() + at);
    return out;
}

} // namespace zova::files

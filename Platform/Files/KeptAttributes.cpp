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

// The permission bits (rwx, 0 to 7) that the access list gives the owning group, its mask
// applied.
mode_t owningGroupBits(const std::vector<AccessEntry>& list) {
    mode_t group = 0, masked = 07;
    for (const auto& entry : list)
        if (entry.tag == acl::groupObject)
            group = entry.permissions & 07;
        else if (entry.tag == acl::mask)
            masked = entry.permissions & 07;
    return group & masked;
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
    mode_t mode = like.st_mode & 07777;
    const AccessList list = accessListOf(previous);
    // With an access list the group bits are its mask; until the list is given back, the
    // owning group gets what the list gave it, and nothing where the list cannot be read.
    if (list.state != AccessList::State::None)
        mode = (mode & ~mode_t(070)) | (owningGroupBits(list.entries) << 3);
    if (!groupKept)
        mode = (mode & ~mode_t(070)) | ((mode & 07 & (mode >> 3)) << 3);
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
    // The list names the owning group: it is given back only to that group.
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

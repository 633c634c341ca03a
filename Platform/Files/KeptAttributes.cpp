#include "KeptAttributes.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/xattr.h>
#include <unistd.h>

namespace zova::files {

namespace {

constexpr const char* accessListName = "system.posix_acl_access";

// The value of one extended attribute of the file at `path`; none when it has none or it
// cannot be read.
std::optional<std::string> attributeOf(const char* path, const char* name) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::getxattr(path, name, nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string value(static_cast<size_t>(size), '\0');
        const ssize_t got = ::getxattr(path, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<size_t>(got));
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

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

uint32_t littleEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = length; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The permission bits (rwx, 0 to 7) that the stored access list gives the owning group,
// its mask applied; 0 for a list that cannot be read.
mode_t owningGroupBits(std::string_view list) {
    constexpr uint32_t version = 2, groupObject = 0x04, mask = 0x10;
    constexpr size_t header = 4, entry = 8;
    if (list.size() < header || (list.size() - header) % entry != 0 ||
        littleEndian(list, 0, 4) != version)
        return 0;
    mode_t group = 0, masked = 07;
    for (size_t at = header; at < list.size(); at += entry) {
        const uint32_t tag = littleEndian(list, at, 2);
        const auto bits = static_cast<mode_t>(littleEndian(list, at + 2, 2) & 07);
        if (tag == groupObject)
            group = bits;
        else if (tag == mask)
            masked = bits;
    }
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
    const auto accessList = attributeOf(previous, accessListName);
    // With an access list the group bits are its mask; until the list is given back,
    // the owning group gets what the list gave it.
    if (accessList)
        mode = (mode & ~mode_t(070)) | (owningGroupBits(*accessList) << 3);
    if (!groupKept)
        mode = (mode & ~mode_t(070)) | ((mode & 07 & (mode >> 3)) << 3);
    if (!ownerKept)
        mode &= ~mode_t(S_ISUID);
    if (!groupKept)
        mode &= ~mode_t(S_ISGID);
    if (::fchmod(fd, mode) != 0)
        return errno;
    const std::string names = attributeNames(previous);
    for (size_t at = 0; at < names.size();) {
        const char* name = names.c_str() + at;
        at += std::char_traits<char>::length(name) + 1;
        // The list names the owning group: it is given back only to that group.
        const bool given = (std::string_view(name) != accessListName || (groupKept && ownerKept));
        const auto value = given ? attributeOf(previous, name) : std::nullopt;
        if (!value || ::fsetxattr(fd, name, value->data(), value->size(), 0) != 0)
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

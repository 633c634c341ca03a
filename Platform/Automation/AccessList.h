// A file's POSIX access list as the kernel keeps it in the extended attribute
// system.posix_acl_access: a header of four bytes (the version, 2) and entries of eight (a
// tag and permissions of two bytes each, an identifier of four), all little-endian whatever
// the machine's order. The one reader for all that reads such lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zova {

inline constexpr const char* accessListAttribute = "system.posix_acl_access";

namespace acl {
// Entry tags.
inline constexpr uint16_t userObject = 0x01, user = 0x02, groupObject = 0x04, group = 0x08,
                          mask = 0x10, other = 0x20;
// Permission bits.
inline constexpr uint16_t read = 0x04, write = 0x02, execute = 0x01;
} // namespace acl

struct AccessEntry {
    uint16_t tag = 0;
    uint16_t permissions = 0;
    uint32_t id = 0;
};

// The value of the extended attribute `name` of the file at `path` (followed), read whole
// though it grows between the calls; none, with the errno that kept it from being read
// (ENODATA where the file has none).
struct AttributeValue {
    std::optional<std::string> value;
    int error = 0;
};
AttributeValue readAttribute(const char* path, const char* name);

// The entries of a stored list; none for a value that is no list (another version, or not
// a header and whole entries).
std::optional<std::vector<AccessEntry>> parseAccessList(std::string_view value);

// The access list of the file at `path` (followed).
struct AccessList {
    enum class State {
        None,       // the file has none, or its file system keeps none
        Read,       // `entries`, stored as `value`
        Unreadable, // there may be one, but it cannot be read: `why` says why
    };
    State state = State::None;
    std::vector<AccessEntry> entries;
    std::string value;
    std::string why;
};
AccessList accessListOf(const char* path);

} // namespace zova

#include "AccessList.h"

#include <cerrno>
#include <cstring>
#include <sys/xattr.h>

namespace zova {

namespace {

uint32_t littleEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = length; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

constexpr uint32_t version = 2;
constexpr size_t headerSize = 4, entrySize = 8;

} // namespace

AttributeValue readAttribute(const char* path, const char* name) {
    // A value that grows between asking its size and reading it is asked for again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::getxattr(path, name, nullptr, 0);
        if (size < 0)
            return {std::nullopt, errno};
        std::string value(static_cast<size_t>(size), '\0');
        const ssize_t got = ::getxattr(path, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<size_t>(got));
            return {std::move(value), 0};
        }
        if (errno != ERANGE)
            return {std::nullopt, errno};
    }
    return {std::nullopt, ERANGE};
}

std::optional<std::vector<AccessEntry>> parseAccessList(std::string_view value) {
    if (value.size() < headerSize || (value.size() - headerSize) % entrySize != 0 ||
        littleEndian(value, 0, 4) != version)
        return std::nullopt;
    std::vector<AccessEntry> entries;
    for (size_t at = headerSize; at < value.size(); at += entrySize)
        entries.push_back({static_cast<uint16_t>(littleEndian(value, at, 2)),
                           static_cast<uint16_t>(littleEndian(value, at + 2, 2)),
                           littleEndian(value, at + 4, 4)});
    return entries;
}

AccessList accessListOf(const char* path) {
    AttributeValue read = readAttribute(path, accessListAttribute);
    AccessList list;
    if (!read.value) {
        if (read.error != ENODATA && read.error != ENOTSUP) {
            list.state = AccessList::State::Unreadable;
            list.why = std::strerror(read.error);
        }
        return list;
    }
    auto entries = parseAccessList(*read.value);
    if (!entries) {
        list.state = AccessList::State::Unreadable;
        list.why = "it is not an access list of the kernel's form";
        return list;
    }
    list.state = AccessList::State::Read;
    list.entries = std::move(*entries);
    list.value = std::move(*read.value);
    return list;
}

} // namespace zova

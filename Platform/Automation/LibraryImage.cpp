#include "LibraryImage.h"

#include <cerrno>
#include <cstring>
#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zova {

namespace {

// The bytes [offset, offset + size) of the file, when it has them all.
bool readAt(int fd, uint64_t offset, void* out, size_t size) {
    auto* to = static_cast<char*>(out);
    while (size > 0) {
        const ssize_t got = ::pread(fd, to, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        offset += static_cast<uint64_t>(got);
        size -= static_cast<size_t>(got);
    }
    return true;
}

std::string cutShort(uint64_t needed, uint64_t size) {
    return "is cut short: its contents need " + std::to_string(needed) + " bytes, the file has " +
           std::to_string(size);
}

// The check for one ELF class: Ehdr and Phdr of 32 or 64 bits.
template <typename Ehdr, typename Phdr> std::optional<std::string> check(int fd, uint64_t size) {
    Ehdr header{};
    if (!readAt(fd, 0, &header, sizeof header))
        return cutShort(sizeof header, size);
    if (header.e_phnum == 0)
        return std::nullopt;
    if (header.e_phentsize != sizeof(Phdr))
        return std::nullopt; // the loader refuses it
    const uint64_t table = uint64_t(header.e_phoff) + uint64_t(header.e_phnum) * sizeof(Phdr);
    if (table < header.e_phoff || table > size)
        return cutShort(table, size);
    std::vector<Phdr> segments(header.e_phnum);
    if (!readAt(fd, header.e_phoff, segments.data(), segments.size() * sizeof(Phdr)))
        return cutShort(table, size);
    for (const Phdr& segment : segments) {
        if (segment.p_type != PT_LOAD)
            continue;
        const uint64_t end = uint64_t(segment.p_offset) + uint64_t(segment.p_filesz);
        if (end < segment.p_offset || end > size)
            return cutShort(end, size);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyImageIsCutShort(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const auto size = static_cast<uint64_t>(st.st_size);
    unsigned char ident[EI_NIDENT] = {};
    if (!readAt(fd, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    if (ident[EI_CLASS] == ELFCLASS64)
        return check<Elf64_Ehdr, Elf64_Phdr>(fd, size);
    if (ident[EI_CLASS] == ELFCLASS32)
        return check<Elf32_Ehdr, Elf32_Phdr>(fd, size);
    return std::nullopt;
}

} // namespace zova

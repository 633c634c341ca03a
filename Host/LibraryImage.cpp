/*
 * Tells when an ELF library file is shorter than its headers say: the program header table and the
 * file bytes of every loadable segment must lie within the file's size. A file that cannot be
 * read, is not ELF, or is of another class gives no reason, leaving the verdict to the loader.
 */
#include "LibraryImage.h"

#include <cstring>
#include <elf.h>
#include <fstream>
#include <vector>

namespace zova::host {

namespace {

// The bytes [offset, offset + size) of the file, when it has them all.
bool readAt(std::ifstream& in, uint64_t offset, void* out, size_t size) {
    // An earlier short read leaves eof and fail set; without clearing them, seekg and read would
    // do nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    return in.gcount() == static_cast<std::streamsize>(size);
}

std::string cutShort(uint64_t needed, uint64_t size) {
    return "it is cut short: its contents need " + std::to_string(needed) +
           " bytes, the file has " + std::to_string(size);
}

// The check for one ELF class: Ehdr and Phdr of 32 or 64 bits.
template <typename Ehdr, typename Phdr>
std::optional<std::string> check(std::ifstream& in, uint64_t size) {
    Ehdr header{};
    if (!readAt(in, 0, &header, sizeof header))
        return cutShort(sizeof header, size);
    if (header.e_phnum == 0)
        return std::nullopt;
    // A table whose entries are not this class's size is left to the loader to refuse.
    if (header.e_phentsize != sizeof(Phdr))
        return std::nullopt; // the loader refuses it
    // Summed in 64 bits; the wrap check matters for 64-bit fields. E.g. e_phoff 64 with 8 entries
    // of 56 bytes ends the table at 512.
    const uint64_t table = uint64_t(header.e_phoff) + uint64_t(header.e_phnum) * sizeof(Phdr);
    if (table < header.e_phoff || table > size)
        return cutShort(table, size);
    std::vector<Phdr> segments(header.e_phnum);
    if (!readAt(in, header.e_phoff, segments.data(), segments.size() * sizeof(Phdr)))
        return cutShort(table, size);
    for (const Phdr& segment : segments) {
        if (segment.p_type != PT_LOAD)
            continue;
        const uint64_t end = uint64_t(segment.p_offset) + uint64_t(segment.p_filesz);
        // end below the offset means the sum wrapped.
        if (end < segment.p_offset || end > size)
            return cutShort(end, size);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyLibraryIsCutShort(const std::filesystem::path& path) {
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in)
        return std::nullopt;
    unsigned char ident[EI_NIDENT] = {};
    if (!readAt(in, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    if (ident[EI_CLASS] == ELFCLASS64)
        return check<Elf64_Ehdr, Elf64_Phdr>(in, size);
    if (ident[EI_CLASS] == ELFCLASS32)
        return check<Elf32_Ehdr, Elf32_Phdr>(in, size);
    return std::nullopt;
}

} // namespace zova::host

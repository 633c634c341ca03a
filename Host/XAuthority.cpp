#include "XAuthority.h"

#include "Platform/Automation/SmallFile.h"
#include "Platform/Automation/UserFolders.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zova::host {

namespace {

constexpr std::string_view cookieProtocol = "MIT-MAGIC-COOKIE-1";
constexpr off_t authorityFileLimit = 16 * 1024 * 1024;

// Reads the authority file's fields: big-endian 16-bit numbers and counted strings.
class EntryReader {
public:
    explicit EntryReader(std::string_view bytes) : rest_(bytes) {}
    bool atEnd() const { return rest_.empty(); }
    std::optional<std::uint16_t> number() {
        if (rest_.size() < 2)
            return std::nullopt;
        const auto value = static_cast<std::uint16_t>(static_cast<unsigned char>(rest_[0]) << 8 |
                                                      static_cast<unsigned char>(rest_[1]));
        rest_.remove_prefix(2);
        return value;
    }
    std::optional<std::string_view> counted() {
        const auto size = number();
        if (!size || rest_.size() < *size)
            return std::nullopt;
        const std::string_view field = rest_.substr(0, *size);
        rest_.remove_prefix(*size);
        return field;
    }

private:
    std::string_view rest_;
};

} // namespace

std::optional<XAuthorization> findXAuthorization(std::string_view entries, std::uint16_t family,
                                                 std::string_view address,
                                                 std::string_view number) {
    EntryReader reader(entries);
    while (!reader.atEnd()) {
        const auto entryFamily = reader.number();
        const auto entryAddress = reader.counted();
        const auto entryNumber = entryAddress ? reader.counted() : std::nullopt;
        const auto name = entryNumber ? reader.counted() : std::nullopt;
        const auto data = name ? reader.counted() : std::nullopt;
        if (!data)
            return std::nullopt;
        const bool place =
            *entryFamily == xFamilyWild || (*entryFamily == family && *entryAddress == address);
        if (place && (entryNumber->empty() || *entryNumber == number) && *name == cookieProtocol)
            return XAuthorization{std::string(*name), std::string(*data)};
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> xAuthorityFile() {
    if (const char* file = std::getenv("XAUTHORITY"); file && *file)
        return std::filesystem::path(file);
    if (auto home = knownHomeFolder())
        return *home / ".Xauthority";
    return std::nullopt;
}

std::optional<XAuthorization> userXAuthorization(int fd, int number) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return std::nullopt;
    std::uint16_t family = xFamilyLocal;
    std::string address;
    std::optional<in_addr> v4;
    if (peer.ss_family == AF_INET6) {
        const in6_addr& a = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&a)) {
            v4.emplace();
            std::memcpy(&v4->s_addr, a.s6_addr + 12, sizeof v4->s_addr);
        } else if (!IN6_IS_ADDR_LOOPBACK(&a)) {
            family = xFamilyInternet6;
            address.assign(reinterpret_cast<const char*>(a.s6_addr), sizeof a.s6_addr);
        }
    } else if (peer.ss_family == AF_INET) {
        v4 = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    } else if (peer.ss_family != AF_UNIX) {
        return std::nullopt;
    }
    if (v4 && v4->s_addr != htonl(INADDR_LOOPBACK)) {
        family = xFamilyInternet;
        address.assign(reinterpret_cast<const char*>(&v4->s_addr), sizeof v4->s_addr);
    }
    if (family == xFamilyLocal) {
        std::array<char, 256> host{};
        if (::gethostname(host.data(), host.size() - 1) != 0)
            return std::nullopt;
        address = host.data();
    }
    const auto file = xAuthorityFile();
    // The file gains an entry for each display the user is given, and the client library
    // reads it whole, however long: a long one is read too, up to a bound.
    const auto entries =
        file ? readSmallFile(*file, "the X authority file", authorityFileLimit) : std::nullopt;
    if (!entries)
        return std::nullopt;
    return findXAuthorization(*entries, family, address, std::to_string(number));
}

} // namespace zova::host

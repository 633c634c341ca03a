// The authorization an X client gives a display when it opens a connection: the entry of the
// user's authority file for the display, picked as the X client library picks it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zova::host {

// A protocol's name and its data (the cookie, which is never printed).
struct XAuthorization {
    std::string name;
    std::string data;
};

// The families of addresses an authority file names.
inline constexpr std::uint16_t xFamilyInternet = 0;
inline constexpr std::uint16_t xFamilyInternet6 = 6;
inline constexpr std::uint16_t xFamilyLocal = 256;
inline constexpr std::uint16_t xFamilyWild = 65535;

// The first MIT-MAGIC-COOKIE-1 entry of an authority file's bytes whose family and address
// are `family` and `address` (an entry of the wild family stands for any) and whose display
// number is `number` or empty. None when no entry does, or when the bytes end inside an
// entry before one does.
std::optional<XAuthorization> findXAuthorization(std::string_view entries, std::uint16_t family,
                                                 std::string_view address, std::string_view number);

// The user's authority file: XAUTHORITY, else .Xauthority in the home folder; none without
// either.
std::optional<std::filesystem::path> xAuthorityFile();

// The authorization for the display `number` reached through the connected socket `fd`, from
// the user's authority file: a connection to this machine (a local socket, a loopback
// address) is named in the file by the machine's name, any other by its peer's address.
std::optional<XAuthorization> userXAuthorization(int fd, int number);

} // namespace zova::host

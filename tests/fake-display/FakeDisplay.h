// A display of the tests' own: it takes the X connection setup request of a client and
// answers it as the test wants, with acceptance (by a server of one screen), a refusal and its
// reason, a demand for further authentication, bytes that are not X, or nothing at all.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace zova::testing {

enum class FakeAnswer { Accept, Refuse, Authenticate, Silent, Close, NotX };

namespace fake_display {

inline size_t padded(size_t size) {
    return (size + 3) / 4 * 4;
}

// Reads until `into` holds `size` bytes; false when the client stops first.
inline bool readSome(int fd, std::string& into, size_t size) {
    std::array<char, 256> buffer{};
    while (into.size() < size) {
        const ssize_t got =
            ::recv(fd, buffer.data(), std::min(buffer.size(), size - into.size()), 0);
        if (got <= 0)
            return false;
        into.append(buffer.data(), static_cast<size_t>(got));
    }
    return true;
}

inline size_t card16(std::string_view bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

} // namespace fake_display

// Reads the setup request (least significant byte first) from the connection `fd`, waiting
// a few seconds at the most, and answers it; `reason` is that of a refusal or a demand. The
// request as read is returned. The connection is left open, but for Close.
inline std::string answerXSetup(int fd, FakeAnswer answer, std::string_view reason) {
    using namespace fake_display;
    const timeval wait{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string request;
    if (readSome(fd, request, 12))
        readSome(fd, request, 12 + padded(card16(request, 6)) + padded(card16(request, 8)));
    std::string reply;
    const auto units = static_cast<char>(padded(reason.size()) / 4);
    switch (answer) {
    case FakeAnswer::Accept:
        // The header and the fixed fields that follow it, of a server with one screen.
        reply = std::string("\1\0\13\0\0\0\6\0", 8) + std::string(20, '\0') + "\1" +
                std::string(3, '\0');
        break;
    case FakeAnswer::Refuse:
        reply = std::string("\0", 1) + static_cast<char>(reason.size()) +
                std::string("\13\0\0\0", 4) + units + '\0';
        break;
    case FakeAnswer::Authenticate:
        reply = std::string("\2\0\0\0\0\0", 6) + units + '\0';
        break;
    case FakeAnswer::NotX:
        reply = "HTTP/1.1 400 Bad Request\r\n\r\n";
        break;
    case FakeAnswer::Silent:
        return request;
    case FakeAnswer::Close:
        ::close(fd);
        return request;
    }
    if (answer == FakeAnswer::Refuse || answer == FakeAnswer::Authenticate)
        reply += std::string(reason) + std::string(padded(reason.size()) - reason.size(), '\0');
    ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    return request;
}

// Reads a Wayland client's sync request from the connection `fd`, waiting a few seconds at
// the most, and answers it as a display does: the callback's done, then the display's
// delete_id of the callback. The request as read is returned.
inline std::string answerWaylandSync(int fd) {
    using namespace fake_display;
    const timeval wait{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string request;
    if (!readSome(fd, request, 12))
        return request;
    std::uint32_t callback = 0;
    std::memcpy(&callback, request.data() + 8, sizeof callback);
    const std::uint32_t reply[] = {callback, 12u << 16, 1, 1, 12u << 16 | 1u, callback};
    ::send(fd, reply, sizeof reply, MSG_NOSIGNAL);
    return request;
}

} // namespace zova::testing

// A display of the tests' own: it takes the X connection setup request of a client and
// answers it as the test wants, with acceptance (by a server of one screen), a refusal and its
// reason, a demand for further authentication, bytes that are not X, nothing at all, or the
// first 32 bytes of an acceptance, then closing the connection (CutShort) or nothing more
// (Stall). A whole acceptance may be followed by closing the connection (AcceptClose) or by
// bytes that are not X (AcceptGarbage), or name two screens and hold one (UnheldScreen): the
// connection is set up for the X client library, and what reads the screens or the replies
// that follow finds them wrong.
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

enum class FakeAnswer {
    Accept,
    Refuse,
    Authenticate,
    Silent,
    Close,
    NotX,
    CutShort,
    Stall,
    AcceptClose,
    AcceptGarbage,
    UnheldScreen
};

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

// A whole acceptance, least significant byte first, by a server of one screen: the vendor,
// one pixmap format and a screen of one depth without visuals; `screens` is the number of
// screens it names.
inline std::string acceptance(char screens = 1) {
    const auto card16 = [](unsigned n) { return std::string{char(n & 0xff), char(n >> 8)}; };
    const auto card32 = [&](unsigned n) { return card16(n & 0xffff) + card16(n >> 16); };
    std::string setup = card32(1) + card32(0x200000) + card32(0x1fffff) + card32(256) + card16(4) +
                        card16(0xffff) + screens + "\1" + std::string("\0\0\40\40\10\377", 6) +
                        std::string(4, '\0') + "Fake" + std::string("\30\40\40", 3) +
                        std::string(5, '\0');
    // The screen: root, colormap, white and black pixels, input masks, 1024 x 768 pixels,
    // 270 x 203 mm, 1 to 1 maps, the root visual, backing stores, save unders, root depth 24,
    // one depth (24, no visuals).
    setup += card32(0x100) + card32(0x20) + card32(0xffffff) + card32(0) + card32(0) +
             card16(1024) + card16(768) + card16(270) + card16(203) + card16(1) + card16(1) +
             card32(0x21) + std::string("\0\0\30\1", 4) + std::string("\30\0", 2) + card16(0) +
             std::string(4, '\0');
    return std::string("\1\0\13\0\0\0", 6) + card16(static_cast<unsigned>(setup.size() / 4)) +
           setup;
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
    case FakeAnswer::AcceptClose:
        reply = acceptance();
        break;
    case FakeAnswer::AcceptGarbage:
        reply = acceptance() + std::string(64, '\377');
        break;
    case FakeAnswer::UnheldScreen:
        reply = acceptance(2);
        break;
    case FakeAnswer::CutShort:
    case FakeAnswer::Stall:
        reply = acceptance().substr(0, 32);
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
    if (answer == FakeAnswer::CutShort || answer == FakeAnswer::AcceptClose)
        ::close(fd);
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

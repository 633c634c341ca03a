#include "WaylandRoundTrip.h"

#include <cstdint>
#include <cstring>

namespace zova::host {

namespace {

constexpr std::uint32_t displayObject = 1, callbackObject = 2;
constexpr size_t headerSize = 8;

void putWord(std::string& into, std::uint32_t word) {
    char bytes[sizeof word];
    std::memcpy(bytes, &word, sizeof word);
    into.append(bytes, sizeof word);
}

std::uint32_t wordAt(const std::string& bytes, size_t at) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

} // namespace

std::string waylandSyncRequest() {
    std::string request;
    putWord(request, displayObject);
    putWord(request, 12u << 16 | 0u); // its size, 12 bytes, and the opcode of sync
    putWord(request, callbackObject);
    return request;
}

std::string waylandRoundTrip(int fd, SocketClock::time_point deadline,
                             std::chrono::milliseconds limit) {
    int error = sendBefore(fd, waylandSyncRequest(), deadline);
    // The events up to the callback's first, done (opcode 0); an error of the display (its
    // event 0) ends the connection.
    while (!error) {
        std::string event;
        if ((error = receiveBefore(fd, event, headerSize, deadline)))
            break;
        const std::uint32_t object = wordAt(event, 0), opcode = wordAt(event, 4) & 0xffff;
        const size_t size = wordAt(event, 4) >> 16;
        if (size < headerSize || size % 4 != 0)
            return "does not answer as a Wayland display";
        if (object == callbackObject && opcode == 0)
            return {};
        if (object == displayObject && opcode == 0)
            return "refuses the connection";
        error = receiveBefore(fd, event, size, deadline);
    }
    if (error == -1)
        return "closes the connection without answering";
    return notAnswering(error, limit);
}

} // namespace zova::host

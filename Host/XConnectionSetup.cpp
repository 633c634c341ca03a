#include "XConnectionSetup.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include <poll.h>
#include <sys/socket.h>

namespace zova::host {

namespace {

// The answers' first byte.
constexpr unsigned char failed = 0, success = 1, authenticate = 2;
// The header of every answer; the most of a reason read. An acceptance goes on with fixed
// fields, among them, at `screensAt`, how many screens the server has.
constexpr size_t headerSize = 8, reasonLimit = 1024, acceptedFixedSize = 32, screensAt = 28;

void putCard16(std::string& into, size_t value) {
    into += static_cast<char>(value & 0xff);
    into += static_cast<char>(value >> 8 & 0xff);
}

size_t card16At(std::string_view bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

void putPadded(std::string& into, std::string_view field) {
    into += field;
    into.append((4 - field.size() % 4) % 4, '\0');
}

// The server's reason as it may be shown: without the padding and line end after it, and
// with '?' for each byte that is not printable.
std::string printable(std::string_view reason) {
    while (!reason.empty() && (reason.back() == '\0' || reason.back() == '\n' ||
                               reason.back() == '\r' || reason.back() == ' '))
        reason.remove_suffix(1);
    std::string shown(reason);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return shown;
}

} // namespace

std::string xSetupRequest(const std::optional<XAuthorization>& authorization) {
    const std::string_view name = authorization ? authorization->name : std::string_view();
    const std::string_view data = authorization ? authorization->data : std::string_view();
    std::string request = {'l', '\0'};
    putCard16(request, 11);
    putCard16(request, 0);
    putCard16(request, name.size());
    putCard16(request, data.size());
    putCard16(request, 0);
    putPadded(request, name);
    putPadded(request, data);
    return request;
}

std::string setUpXConnection(int fd, const std::optional<XAuthorization>& authorization, int screen,
                             SocketClock::time_point deadline, std::chrono::milliseconds limit) {
    std::string answer;
    int error = sendBefore(fd, xSetupRequest(authorization), deadline);
    if (!error)
        error = receiveBefore(fd, answer, headerSize, deadline);
    // The rest to read: the reason of a refusal, the fixed fields of an acceptance.
    size_t restSize = 0;
    if (!error && answer.front() == failed)
        restSize = static_cast<unsigned char>(answer[1]);
    else if (!error && answer.front() == authenticate)
        restSize = std::min(card16At(answer, 6) * 4, reasonLimit);
    else if (!error && answer.front() == success &&
             card16At(answer, 6) * 4 >= acceptedFixedSize - headerSize)
        restSize = acceptedFixedSize - headerSize;
    if (!error && restSize)
        error = receiveBefore(fd, answer, headerSize + restSize, deadline);
    if (error == -1)
        return "closes the connection without answering";
    if (error)
        return notAnswering(error, limit);
    switch (static_cast<unsigned char>(answer.front())) {
    case success: {
        if (answer.size() < acceptedFixedSize)
            return "does not answer as an X server";
        const int screens = static_cast<unsigned char>(answer[screensAt]);
        if (screen >= screens)
            return "has no screen " + std::to_string(screen);
        return {};
    }
    case failed:
    case authenticate: {
        std::string reason = printable(std::string_view(answer).substr(headerSize));
        if (reason.empty())
            reason =
                answer.front() == failed ? "no reason given" : "it asks for further authentication";
        return "refuses the connection: " + reason;
    }
    default:
        return "does not answer as an X server";
    }
}

} // namespace zova::host

#include "SocketDeadline.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <array>

#include <poll.h>
#include <sys/socket.h>

namespace zova::host {

int waitForSocket(int fd, short events, SocketClock::time_point deadline) {
    pollfd p{fd, events, 0};
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SocketClock::now())
                .count();
        if (left <= 0)
            return ETIMEDOUT;
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return errno;
        if (ready > 0)
            return 0;
    }
}

int sendBefore(int fd, std::string_view bytes, SocketClock::time_point deadline) {
    while (!bytes.empty()) {
        if (const int error = waitForSocket(fd, POLLOUT, deadline))
            return error;
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent < 0)
            return errno;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return 0;
}

int receiveBefore(int fd, std::string& into, size_t size, SocketClock::time_point deadline) {
    std::array<char, 512> buffer{};
    while (into.size() < size) {
        if (const int error = waitForSocket(fd, POLLIN, deadline))
            return error;
        const ssize_t got =
            ::recv(fd, buffer.data(), std::min(buffer.size(), size - into.size()), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return -1;
        into.append(buffer.data(), static_cast<size_t>(got));
    }
    return 0;
}

std::string notAnswering(int error, std::chrono::milliseconds limit) {
    if (error != ETIMEDOUT)
        return std::string("does not answer: ") + std::strerror(error);
    const auto ms = limit.count();
    return "does not answer within " +
           (ms % 1000 ? std::to_string(ms) + " ms" : std::to_string(ms / 1000) + " s");
}

} // namespace zova::host

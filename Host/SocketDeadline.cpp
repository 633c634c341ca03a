#include "SocketDeadline.h"

#include <cerrno>
#include <cstring>

#include <poll.h>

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

std::string notAnswering(int error, std::chrono::milliseconds limit) {
    if (error != ETIMEDOUT)
        return std::string("does not answer: ") + std::strerror(error);
    const auto ms = limit.count();
    return "does not answer within " +
           (ms % 1000 ? std::to_string(ms) + " ms" : std::to_string(ms / 1000) + " s");
}

} // namespace zova::host

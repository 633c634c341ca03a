// Waiting on a socket that does not block, until a deadline.
#pragma once

#include <chrono>
#include <string>

namespace zova::host {

using SocketClock = std::chrono::steady_clock;

// 0 when the socket `fd` is ready for `events` (poll's) before `deadline`, else ETIMEDOUT or
// the errno.
int waitForSocket(int fd, short events, SocketClock::time_point deadline);

// How a display that failed with `error` is said: "does not answer within 2 s" when the time
// `limit` ran out (ETIMEDOUT), else "does not answer: " and the system's reason.
std::string notAnswering(int error, std::chrono::milliseconds limit);

} // namespace zova::host

// Waiting on a socket that does not block, until a deadline.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace zova::host {

using SocketClock = std::chrono::steady_clock;

// 0 when the socket `fd` is ready for `events` (poll's) before `deadline`, else ETIMEDOUT or
// the errno.
int waitForSocket(int fd, short events, SocketClock::time_point deadline);

// 0 when all of `bytes` is sent on the socket `fd` before `deadline`, else ETIMEDOUT or the
// errno.
int sendBefore(int fd, std::string_view bytes, SocketClock::time_point deadline);

// Reads from the socket `fd` until `into` holds `size` bytes: 0, or ETIMEDOUT, the errno, or
// -1 when the peer closed the connection first.
int receiveBefore(int fd, std::string& into, size_t size, SocketClock::time_point deadline);

// How a display that failed with `error` is said: "does not answer within 2 s" when the time
// `limit` ran out (ETIMEDOUT), else "does not answer: " and the system's reason.
std::string notAnswering(int error, std::chrono::milliseconds limit);

} // namespace zova::host

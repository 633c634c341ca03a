// The first round trip on a Wayland connection, as the windows make it before anything else:
// the display is asked to sync (wl_display.sync) and must say that it is done.
#pragma once

#include "SocketDeadline.h"

#include <chrono>
#include <string>

namespace zova::host {

// The sync request, in this machine's byte order: object 1 (the display), opcode 0, and the
// callback's new object 2.
std::string waylandSyncRequest();

// Sends the sync request on the connected socket `fd` (one that does not block) and reads the
// display's events before `deadline`, `limit` after the start. Empty when the callback's
// comes; else what the display does, to follow its name: "does not answer within 2 s",
// "refuses the connection" (an error of the display), "closes the connection without
// answering", "does not answer as a Wayland display" (an event that is none).
std::string waylandRoundTrip(int fd, SocketClock::time_point deadline,
                             std::chrono::milliseconds limit);

} // namespace zova::host

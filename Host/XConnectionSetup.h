// The start of every X connection: the client's setup request (its byte order, the protocol
// version 11.0 and its authorization) and the server's answer, which accepts the client,
// refuses it with a reason, or asks it to authenticate further.
#pragma once

#include "SocketDeadline.h"
#include "XAuthority.h"

#include <optional>
#include <string>

namespace zova::host {

// The setup request, least significant byte first, giving `authorization` (none: no
// protocol and no data).
std::string xSetupRequest(const std::optional<XAuthorization>& authorization);

// Sends the setup request on the connected socket `fd` (one that does not block) and reads
// the server's answer before `deadline`, `limit` after the start. Empty when the server
// accepts the client and has the screen `screen`; else what the display does, to follow its
// name: "refuses the connection: REASON" (the server's reason, its unprintable bytes as '?'),
// "has no screen 1", "does not answer within 2 s", "closes the connection without
// answering", "does not answer as an X server".
std::string setUpXConnection(int fd, const std::optional<XAuthorization>& authorization, int screen,
                             SocketClock::time_point deadline, std::chrono::milliseconds limit);

} // namespace zova::host

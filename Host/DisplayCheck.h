// Whether the windows have a display to open on, tried before Qt is started: Qt ends the
// process when the display it is given does not answer. A display is tried as the X and
// Wayland client libraries reach it, by connecting to its socket, within a short time.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zova::host {

// Where an X display (DISPLAY) is reached, read as the X client library reads it:
// [PROTOCOL/][HOST]:NUMBER[.SCREEN], where an empty HOST, the HOST or PROTOCOL "unix" name a
// socket of this machine and any other HOST is reached over TCP at port 6000 + NUMBER (an
// IPv6 address in brackets); or the path of the display's socket.
struct XDisplayAddress {
    bool local = false;
    std::string socket; // local: the socket's path (also tried as an abstract socket)
    std::string host;   // TCP: the host's name or address
    int port = 0;
};
// Nullopt when the name is none of these forms.
std::optional<XDisplayAddress> parseXDisplay(std::string_view display);

// Connects to the display and closes the connection again: empty when it was taken, else
// the system's reason ("Connection timed out" when `timeout` ran out first).
std::string reachXDisplay(const XDisplayAddress& address, std::chrono::milliseconds timeout);
// The same for a Wayland display named as WAYLAND_DISPLAY names it: an absolute path, or a
// name in XDG_RUNTIME_DIR.
std::string reachWaylandDisplay(std::string_view name);

// Nullopt when a display of the platform that Qt will open answers: the one QT_QPA_PLATFORM
// names (a platform that needs no display, offscreen for instance, is taken as it is);
// otherwise X (DISPLAY) and Wayland (WAYLAND_DISPLAY), those that are set, and Qt is then
// given the ones that answered, X first, in QT_QPA_PLATFORM. Else why none answers, naming
// each display with the system's reason.
std::optional<std::string> whyNoDisplayAnswers();

} // namespace zova::host

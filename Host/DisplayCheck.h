// Whether the windows have a display to open on, tried before Qt is started: Qt ends the
// process when the display it is given cannot be opened. A display is tried as the windows
// open it, within a short time: Qt's platform plugin for it is looked for, and an X display
// is connected to and its connection set up as the X client library sets it up, with the
// user's authorization; a Wayland display is connected to and must answer a round trip.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zova::host {

// Where an X display (DISPLAY) is reached, read as the X client library reads it:
// [PROTOCOL/][HOST]:NUMBER[.SCREEN], where the PROTOCOL "unix", or none and an empty HOST or
// the HOST "unix", name a socket of this machine, and any other HOST is reached over TCP at
// port 6000 + NUMBER (an IPv6 address in brackets), the PROTOCOL being none, "tcp", "inet"
// or "inet6"; or the path of the display's socket.
struct XDisplayAddress {
    bool local = false;
    std::string socket; // local: the socket's path (also tried as an abstract socket)
    std::string host;   // TCP: the host's name or address
    int port = 0;
    int number = 0; // the display's number, which names its authorization
    int screen = 0; // the screen the windows open on, which the server must have
};
// Nullopt when the name is none of these forms.
std::optional<XDisplayAddress> parseXDisplay(std::string_view display);

// Connects to the display, sets up the X connection and closes it again, all within
// `timeout`: empty when the server accepts the client and has the address's screen, else what
// the display does, to follow its name ("does not answer: Connection refused", "refuses the
// connection: REASON", "does not answer within 2 s", "has no screen 1"; see
// XConnectionSetup.h).
std::string reachXDisplay(const XDisplayAddress& address, std::chrono::milliseconds timeout);
// Connects to a Wayland display named as WAYLAND_DISPLAY names it (an absolute path, or a
// name in XDG_RUNTIME_DIR), makes the first round trip on the connection and closes it
// again, all within `timeout`: empty when the display answered, else what it does, to follow
// its name ("does not answer: No such file or directory", "does not answer within 2 s"; see
// WaylandRoundTrip.h).
std::string reachWaylandDisplay(std::string_view name, std::chrono::milliseconds timeout);

// Nullopt when a display of the platform that Qt will open can be opened: the one
// QT_QPA_PLATFORM names (a platform that needs no display, offscreen for instance, is taken
// as it is); otherwise X (DISPLAY) and Wayland (WAYLAND_DISPLAY), those that are set. A
// display can be opened when Qt's platform plugin for it is found (Qt's plugin folder being
// `qtPlugins`, see PlatformPlugins.h) and it answers (an X server accepting the client). Qt
// is then given the ones that can be opened, X first, in QT_QPA_PLATFORM. Else why none can,
// naming each display with its reason.
std::optional<std::string> whyNoDisplayAnswers(const std::filesystem::path& qtPlugins);

} // namespace zova::host

// Whether the windows have a display to open on, tried before Qt is started: Qt ends the
// process when the display it is given cannot be opened. A display is opened as the windows
// open it, by the client library they use (libxcb for X, libwayland-client for Wayland),
// in a program of its own that is given a short time (see DisplayCheckChild.h); and Qt's
// platform plugin for it is looked for.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zova::host {

// The program that opens a display with its client library, installed beside the windows'
// library.
std::filesystem::path displayCheckProgram();

// Opens the X display `name` (as DISPLAY names it) with the X client library, with the
// user's authorization as that library finds it, and closes it again, all within `limit`:
// empty when it opens and has the screen the name gives, else what the display does, to
// follow its name: "does not answer: Connection refused", "refuses the connection: REASON"
// (the server's reason), "closes the connection without answering", "does not answer within
// 2 s", "has no screen 1", "cannot be opened: WHY" (the library is missing, for instance),
// "is not of the form [HOST]:NUMBER[.SCREEN]".
std::string tryXDisplay(std::string_view name, std::chrono::milliseconds limit);
// Opens the Wayland display `name` (as WAYLAND_DISPLAY names it) with the Wayland client
// library, makes the first round trip on it and closes it again, all within `limit`: empty
// when the display answered, else what it does, in the same words.
std::string tryWaylandDisplay(std::string_view name, std::chrono::milliseconds limit);

// Nullopt when a display of the platform that Qt will open can be opened: the one
// QT_QPA_PLATFORM names (a platform that needs no display, offscreen for instance, is taken
// as it is); otherwise X (DISPLAY) and Wayland (WAYLAND_DISPLAY), those that are set. A
// display can be opened when Qt's platform plugin for it is found (Qt's plugin folder being
// `qtPlugins`, see PlatformPlugins.h) and its client library opens it. Qt is then given the
// one that can be opened, where only one can, in QT_QPA_PLATFORM. Else why none can, naming
// each display with its reason.
std::optional<std::string> whyNoDisplayAnswers(const std::filesystem::path& qtPlugins);

} // namespace zova::host

// Whether the windows can open, asked before they start: Qt ends the process that cannot start
// its platform, and may wait for ever on a display that does not answer. Qt's platform is
// started as the windows will start it, with one round trip to its server, in a program of its
// own that is given a short time and ends with zova (see DisplayCheckChild.h); where it cannot
// start, the displays that are set are opened with their own client libraries (libxcb for X,
// libwayland-client for Wayland), whose words are the servers'.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zova::host {

// The program that starts Qt's platform, or opens a display with its client library,
// installed beside the windows' library.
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

// Nullopt when Qt's platform starts as the windows will start it (from the environment as it
// is), has a screen and answers a round trip; a start Qt ends or a library ends, or one that
// takes longer than two seconds, is not. Where no platform is chosen (QT_QPA_PLATFORM), Qt is
// given the display that is set in it: X (DISPLAY) or Wayland (WAYLAND_DISPLAY), and where both
// are set and only one opens with its client library, that one. Else why the windows cannot
// open: the displays that are set and cannot be opened, each with its reason; where they can
// (or none is set), Qt's own words. `meanwhile` is called once, while Qt starts (or before the
// answer, where Qt is not started).
std::optional<std::string> whyNoDisplayAnswers(const std::function<void()>& meanwhile = {});

} // namespace zova::host

// The primary screen as the system's device-context calls ask for it: its size in pixels and
// its colour depth. The screen is what the presenter shows, and the presenter's layer sits
// above this one: it gives the query once, at the platform's start-up.
#pragma once

#include <cstdint>

namespace zova::win32 {

struct ScreenMetrics {
    int32_t width = 1024;
    int32_t height = 768;
    int32_t bitsPerPixel = 24;
    int32_t planes = 1;
};

using ScreenQuery = ScreenMetrics (*)();
// Where the screen is asked for from now on; none: the headless screen.
void setScreenQuery(ScreenQuery query);
// The screen that the query gives, or a headless one of 1024 x 768 pixels at 24 bits when
// none was given.
ScreenMetrics currentScreen();

} // namespace zova::win32

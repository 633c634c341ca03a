// The screen's mouse pointer: one per process.
#pragma once

#include <cstdint>

namespace zova::forms {

inline constexpr int16_t vbDefault = 0;
inline constexpr int16_t vbHourglass = 11;

class Screen {
public:
    static int16_t mousePointer();
    static void setMousePointer(int16_t pointer);
};

} // namespace zova::forms

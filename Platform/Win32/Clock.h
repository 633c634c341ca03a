// The local date and time that the system reads; a host can fix it for a run.
#pragma once

#include <ctime>
#include <optional>

namespace zova::win32 {

// The local time now, or the fixed one.
std::tm localNow();
void fixClock(const std::tm& local);
void releaseClock();

} // namespace zova::win32

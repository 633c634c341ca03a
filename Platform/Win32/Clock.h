// The local date and time that the system reads; a host can fix it for a run.
#pragma once

#include <ctime>
#include <optional>

namespace zova::win32 {

// The local time now, or the fixed one.
std::tm localNow();
// The year of a local time in full (2026), never counted from 1900 as std::tm keeps it.
inline int fullYear(const std::tm& local) {
    return local.tm_year + 1900;
}
void fixClock(const std::tm& local);
void releaseClock();

} // namespace zova::win32

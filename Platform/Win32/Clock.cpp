#include "Clock.h"

namespace zova::win32 {

namespace {
std::optional<std::tm>& fixed() {
    static std::optional<std::tm> t;
    return t;
}
} // namespace

std::tm localNow() {
    if (fixed())
        return *fixed();
    std::time_t now = std::time(nullptr);
    std::tm out{};
    ::localtime_r(&now, &out);
    return out;
}

void fixClock(const std::tm& local) { fixed() = local; }
void releaseClock() { fixed().reset(); }

} // namespace zova::win32

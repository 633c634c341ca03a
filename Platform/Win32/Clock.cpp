#include "Clock.h"

#include <mutex>

namespace zova::win32 {

namespace {
// The process's one clock; fixed, released and read from any thread.
std::mutex clockLock;
std::optional<std::tm>& fixed() {
    static std::optional<std::tm> t;
    return t;
}
} // namespace

std::tm localNow() {
    {
        std::lock_guard held(clockLock);
        if (fixed())
            return *fixed();
    }
    std::time_t now = std::time(nullptr);
    std::tm out{};
    ::localtime_r(&now, &out);
    return out;
}

void fixClock(const std::tm& local) {
    std::lock_guard held(clockLock);
    fixed() = local;
}
void releaseClock() {
    std::lock_guard held(clockLock);
    fixed().reset();
}

} // namespace zova::win32

#include "ScreenMetrics.h"

#include <atomic>

namespace zova::win32 {

namespace {

std::atomic<ScreenQuery> query = nullptr;

} // namespace

void setScreenQuery(ScreenQuery q) {
    query = q;
}

ScreenMetrics currentScreen() {
    ScreenQuery q = query;
    return q ? q() : ScreenMetrics{};
}

} // namespace zova::win32

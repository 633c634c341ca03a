#include "OutsideTrace.h"

#include <mutex>

namespace zova::outside {

namespace {
// The process's one hook; set and called from any thread.
std::mutex hookLock;
TraceHook& hook() {
    static TraceHook h;
    return h;
}
} // namespace

void setTraceHook(TraceHook h) {
    std::lock_guard held(hookLock);
    hook() = std::move(h);
}

void traceCall(const std::string& className, int32_t id, MemberKind kind, const Args& args) {
    TraceHook h;
    {
        std::lock_guard held(hookLock);
        h = hook();
    }
    if (h)
        h(className, id, kind, args);
}

} // namespace zova::outside

#include "OutsideTrace.h"

namespace zova::outside {

namespace {
TraceHook& hook() {
    static TraceHook h;
    return h;
}
} // namespace

void setTraceHook(TraceHook h) {
    hook() = std::move(h);
}

void traceCall(const std::string& className, int32_t id, MemberKind kind, const Args& args) {
    if (hook())
        hook()(className, id, kind, args);
}

} // namespace zova::outside

// The calls that the outside sibling controls receive can be watched by the host.
#pragma once

#include "../Automation/Dispatch.h"

#include <functional>
#include <string>

namespace zova::outside {

using TraceHook =
    std::function<void(const std::string& className, int32_t id, MemberKind kind, const Args&)>;

void setTraceHook(TraceHook hook);
// Called by an outside control for every call it receives.
void traceCall(const std::string& className, int32_t id, MemberKind kind, const Args& args);

} // namespace zova::outside

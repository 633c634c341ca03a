#include "Events.h"

#include <algorithm>

namespace zova {

void EventSource::connect(std::shared_ptr<EventSink> sink) { sinks_.push_back(std::move(sink)); }

void EventSource::disconnect(const std::shared_ptr<EventSink>& sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void EventSource::raise(int32_t id, Args& args) {
    const MemberInfo* event = table_->find(id, MemberKind::Method);
    if (!event)
        throw AutomationError(err::NotSupported);
    auto sinks = sinks_; // a handler may connect or disconnect
    for (const auto& sink : sinks)
        sink->onEvent(*event, args);
}

} // namespace zova

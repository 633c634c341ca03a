// Connection-point events: an event interface is a member table; sinks receive the
// events of the source they are connected to synchronously, in order of connection.
#pragma once

#include "Dispatch.h"

#include <memory>

namespace zova {

class EventSink {
public:
    virtual ~EventSink() = default;
    // A by-reference parameter that the handler assigns writes back into args.
    virtual void onEvent(const MemberInfo& event, Args& args) = 0;
};

class EventSource {
public:
    explicit EventSource(const MemberTable& table) : table_(&table) {}
    const MemberTable& table() const { return *table_; }
    void connect(std::shared_ptr<EventSink> sink);
    void disconnect(const std::shared_ptr<EventSink>& sink);
    // Raises the event with that identifier: every sink's handler returns before the next
    // sink is called and before raise returns. Sinks connected or disconnected by a
    // handler take effect from the next raise.
    void raise(int32_t id, Args& args);

private:
    const MemberTable* table_;
    std::vector<std::shared_ptr<EventSink>> sinks_;
};

} // namespace zova

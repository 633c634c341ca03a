// ZoRfc: the store of HTML and Internet vocabulary. It delivers fixed value lists by
// events and converts file names, URLs, colours and character codes. It keeps no state.
#pragma once

#include "Platform/Automation/Control.h"

#include <span>

namespace zova::rfc {

const MemberTable& ZoRfcEvents();

class ZoRfc : public Control {
public:
    ZoRfc();
    ~ZoRfc() override;

    static const DispatchTable<ZoRfc>& table();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    // The control keeps its own size whatever the container asks.
    SizeTwips resize(SizeTwips) override { return {510, 510}; }

private:
    // Raises the event once for each value, in order; each handler returns before the
    // next value is raised.
    void Browse(int32_t eventId, std::span<const StringView> values);
};

} // namespace zova::rfc

// A test-only stand-in for the Netscape objects control, registered only while that
// deliverable is not part of the build, so that the script dialog can load. It accepts
// every property assignment and method call and does nothing.
#include "Platform/Automation/ClassFactory.h"
#include "Platform/Automation/Control.h"

namespace {

using namespace zova;

const MemberTable& noMembers() {
    static const MemberTable t("_ZoNetNav", {});
    return t;
}

const MemberTable& noEvents() {
    static const MemberTable t("__ZoNetNav", {});
    return t;
}

class NetNavStandIn : public Control {
public:
    NetNavStandIn() : Control(noEvents()) { LiveObjects::add(1); }
    ~NetNavStandIn() override { LiveObjects::add(-1); }
    const MemberTable& memberTable() const override { return noMembers(); }
    Variant invoke(int32_t, MemberKind, Args&) override { return Variant(); }
};

const ClassFactory& factory() {
    static const ClassFactory f({ClassInfo{"ZovaNetNav.ZoNetNav",
                                           "{5A0E7E57-7E57-4000-8000-000000000002}",
                                           "Test stand-in",
                                           "Apartment",
                                           0x24591,
                                           "",
                                           [] { return std::make_shared<NetNavStandIn>(); },
                                           []() -> const MemberTable& { return noMembers(); },
                                           []() -> const MemberTable& { return noEvents(); },
                                           {}}});
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())

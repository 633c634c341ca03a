// The deliverable ZoRfc: one control class and the four entry points.
#include "ZoRfc.h"

#include "Platform/Automation/ClassFactory.h"
#include "Platform/Outside/SharedUtility.h"

namespace {

using namespace zova;

const outside::ApplicationTitle applicationTitle(outside::titles::ZoRfc);

const ClassFactory& factory() {
    // There is one ClassInfo: a creator that returns a new shared ZoRfc, and method and event
    // tables handed out by reference to the statics of ZoRfc::table and ZoRfcEvents.
    static const ClassFactory f({ClassInfo{
        "ZovaRfc.ZoRfc",
        "{5A0E7E57-0001-4000-8000-000000000001}",
        "Zova RFC Control",
        "Apartment",
        0x00020591,
        "ZovaRfc 1.11",
        [] { return std::make_shared<rfc::ZoRfc>(); },
        []() -> const MemberTable& { return rfc::ZoRfc::table().table(); },
        []() -> const MemberTable& { return rfc::ZoRfcEvents(); },
        {},
    }});
    return f;
}

} // namespace

// Exports the entry points built from this factory.
ZOVA_DELIVERABLE(factory())

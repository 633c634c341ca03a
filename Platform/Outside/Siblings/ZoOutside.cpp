// The deliverable ZoOutside: stand-ins for the three outside sibling language controls.
#include "OutsideSibling.h"

#include "Platform/Automation/ClassFactory.h"

namespace {

using namespace zova;
using namespace zova::outside;

// Each entry creates a new OutsideSibling for its members record. Its member and event tables come
// from the same shared siblingTable and siblingEvents, and its description is the class name
// followed by " (outside control)".
ClassInfo sibling(const char* progId, const char* clsid, const SiblingMembers& (*members)()) {
    return ClassInfo{progId,
                     clsid,
                     members().className + " (outside control)",
                     "Apartment",
                     0x24591,
                     "",
                     [members] { return std::make_shared<OutsideSibling>(members()); },
                     [members]() -> const MemberTable& { return siblingTable(members()); },
                     []() -> const MemberTable& { return siblingEvents(); },
                     {}};
}

// The factory is built once with three classes, whose CLSIDs differ only in their final digit.
const ClassFactory& factory() {
    static const ClassFactory f({
        sibling("ZovaVbs.ZoVbs", "{5A0E7E57-0F01-4000-8000-000000000001}", zoVbsMembers),
        sibling("ZovaAsp.ZoAsp", "{5A0E7E57-0F01-4000-8000-000000000002}", zoAspMembers),
        sibling("ZovaHom.ZoHom", "{5A0E7E57-0F01-4000-8000-000000000003}", zoHomMembers),
    });
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())

// The deliverable ZoNetNav: its one control class and the four entry points.
#include "NavEnumerations.h"
#include "NavMembers.h"
#include "SupportedTags.h"
#include "ZoNetNav.h"

#include "Platform/Automation/ClassFactory.h"
#include "Platform/Outside/SharedUtility.h"

namespace {

using namespace zova;
using namespace zova::nav;

// The title of the deliverable's message boxes.
const outside::ApplicationTitle applicationTitle(outside::titles::ZoNetNav);

std::vector<ClassInfo::EnumMember> enumerations() {
    std::vector<ClassInfo::EnumMember> out;
    const char* enumeration = "";
#define ZONAV_MEMBER(name, value) out.push_back({enumeration, #name, value});
#define ZONAV_ENUMERATION(typeName, list)                                                          \
    enumeration = typeName;                                                                        \
    list(ZONAV_MEMBER)
    ZONAV_ENUMERATIONS(ZONAV_ENUMERATION)
#undef ZONAV_ENUMERATION
#undef ZONAV_MEMBER
#define ZONAV_TAG(name) out.push_back({"SupportedTags", #name, name});
    ZONAV_SUPPORTED_TAGS(ZONAV_TAG)
#undef ZONAV_TAG
    return out;
}

const ClassFactory& factory() {
    static const ClassFactory f({ClassInfo{
        "ZovaNetNav.ZoNetNav",
        "{5A0E7E57-0006-4000-8000-00000000A001}",
        "Zova Netscape Objects Control",
        "Apartment",
        0x24591,
        "ZovaNetNav",
        [] { return std::make_shared<ZoNetNav>(); },
        []() -> const MemberTable& { return navDispatchTable().table(); },
        []() -> const MemberTable& { return ZoNetNav::eventTable(); },
        enumerations(),
    }});
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())

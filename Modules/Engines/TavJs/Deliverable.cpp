// The deliverable ZoJsc: its one control class and the four entry points.
#include "JscEnumerations.h"
#include "JscMembers.h"
#include "SupportedTags.h"
#include "ZoJScript.h"

#include "Platform/Automation/ClassFactory.h"
#include "Platform/Outside/SharedUtility.h"

namespace {

using namespace zova;
using namespace zova::jsc;

// The title of the deliverable's message boxes.
const outside::ApplicationTitle applicationTitle(outside::titles::ZoJsc);

// Builds the type library's enumeration members from the X-macro lists, in order: languages,
// constructors, prototypes, then the supported tags. Each member carries its enumeration's name.
std::vector<ClassInfo::EnumMember> enumerations() {
    std::vector<ClassInfo::EnumMember> out;
// Makes a lambda that appends one member of the named enumeration to out.
#define ZOJSC_ENUM_ENTRY(enumeration)                                                              \
    [&](const char* member, int32_t value) { out.push_back({enumeration, member, value}); }
    auto language = ZOJSC_ENUM_ENTRY("LanguageConstants");
    auto constructor = ZOJSC_ENUM_ENTRY("ConstructorConstants");
    auto prototype = ZOJSC_ENUM_ENTRY("PrototypeConstants");
    auto tags = ZOJSC_ENUM_ENTRY("SupportedTags");
#undef ZOJSC_ENUM_ENTRY
#define ZOJSC_LANGUAGE(name, value) language(#name, value);
#define ZOJSC_CONSTRUCTOR(name, value) constructor(#name, value);
#define ZOJSC_PROTOTYPE(name, value) prototype(#name, value);
// #name gives the member's text. For tags the value is the enumerator itself, so names and values
// come from one list.
#define ZOJSC_TAG(name) tags(#name, name);
    ZOJSC_LANGUAGE_CONSTANTS(ZOJSC_LANGUAGE)
    ZOJSC_CONSTRUCTOR_CONSTANTS(ZOJSC_CONSTRUCTOR)
    ZOJSC_PROTOTYPE_CONSTANTS(ZOJSC_PROTOTYPE)
    ZOJSC_SUPPORTED_TAGS(ZOJSC_TAG)
#undef ZOJSC_LANGUAGE
#undef ZOJSC_CONSTRUCTOR
#undef ZOJSC_PROTOTYPE
#undef ZOJSC_TAG
    return out;
}

// Built once, on the first call, as a function-local static. It describes the one class, and each
// created object is a new ZoJScript. Its method table comes from jscDispatchTable and its events
// from ZoJScript::eventTable.
const ClassFactory& factory() {
    static const ClassFactory f({ClassInfo{
        "ZovaJScript.ZoJScript",
        "{5A0E7E57-0005-4000-8000-00000000A001}",
        "Zova JavaScript Control",
        "Apartment",
        0x24591,
        "ZovaJScript 2.2",
        [] { return std::make_shared<ZoJScript>(); },
        []() -> const MemberTable& { return jscDispatchTable().table(); },
        []() -> const MemberTable& { return ZoJScript::eventTable(); },
        enumerations(),
    }});
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())

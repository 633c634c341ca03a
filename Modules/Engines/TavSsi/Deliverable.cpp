// The deliverable ZoSsi: its one control class and the four entry points.
#include "SupportedTags.h"
#include "ZoSsi.h"

#include "Platform/Automation/ClassFactory.h"

namespace {

using namespace zova;
using namespace zova::ssi;

// The two language constants come first under LanguageConstants. They are followed by one
// SupportedTags entry for each X(...) of ZOSSI_SUPPORTED_TAGS, in the macro's order.
std::vector<ClassInfo::EnumMember> enumerations() {
    std::vector<ClassInfo::EnumMember> out{
        {"LanguageConstants", "ssiFrench", ssiFrench},
        {"LanguageConstants", "ssiEnglish", ssiEnglish},
    };
// Stringizing turns each tag identifier into its member name. The helper macro is undefined right
// after its one use.
#define ZOSSI_TAG_ENTRY(name, value) out.push_back({"SupportedTags", #name, value});
    ZOSSI_SUPPORTED_TAGS(ZOSSI_TAG_ENTRY)
#undef ZOSSI_TAG_ENTRY
    return out;
}

// The function-local static is built on the first call, and C++ makes that initialization
// thread-safe. The creation, dispatch and event tables are only fetched when their lambdas are
// called.
const ClassFactory& factory() {
    static const ClassFactory f({ClassInfo{
        "ZovaSsi.ZoSsi",
        "{5A0E7E57-0007-4000-8000-00000000B001}",
        "Zova Server Side Include Control",
        "Apartment",
        0x24591,
        "ZovaSsi 1.0",
        [] { return std::make_shared<ZoSsi>(); },
        []() -> const MemberTable& { return ZoSsi::table().table(); },
        []() -> const MemberTable& { return ZoSsi::eventTable(); },
        enumerations(),
    }});
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())

// The deliverable ZoScript: its one control class and its four entry points.
#include "ScrPadProperties.h"
#include "ZoScrPad.h"

#include "Platform/Automation/ClassFactory.h"

namespace {

using namespace zova;
using namespace zova::scrpad;

const ClassFactory& factory() {
    static const ClassFactory f({ClassInfo{
        "ZovaScript.ZoScrPad",
        "{5A0E7E57-0301-4000-8000-000000000001}",
        "Zova Codelle Pad Control",
        "Apartment",
        0x24591,
        "ZovaScript 1.2",
        [] { return std::make_shared<ZoScrPad>(); },
        []() -> const MemberTable& { return ZoScrPad::table().table(); },
        []() -> const MemberTable& { return ZoScrPad::eventTable(); },
        {{"LanguageConstants", "scrFrench", scrFrench},
         {"LanguageConstants", "scrEnglish", scrEnglish},
         {"SaveFormatConstants", "sfDos", sfDos},
         {"SaveFormatConstants", "sfUnix", sfUnix},
         {"SaveFormatConstants", "sfMac", sfMac}},
    }});
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())

#include "Modules/Common/ControlSettings.h"
#include "Modules/Common/tests/ControlTestSupport.h"
#include "Modules/LinkmoorBdr/UrlBdrProperties.h"
#include "Modules/LinkmoorBdr/ZoUrlBdr.h"

#include "Platform/Outside/SharedTexts.h"
#include "Platform/Outside/SharedUtility.h"

#include <gtest/gtest.h>

namespace zova::linkmoor {
namespace {

using testing::RecordingBag;
using testing::RecordingSite;

struct Placed {
    std::shared_ptr<ZoUrlBdr> control = std::make_shared<ZoUrlBdr>();
    std::shared_ptr<RecordingSite> site = std::make_shared<RecordingSite>();
    Placed() { control->setSite(site); }
    Variant get(const char16_t* name) { return getProperty(control, name); }
    void put(const char16_t* name, Variant v) { putProperty(control, name, std::move(v)); }
};

TEST(ZoUrlBdr, NewControlHasTheDefaultsAndLeavesTheBagEmpty) {
    Placed p;
    p.site->font = u"Tahoma";
    p.control->initProperties();
    EXPECT_EQ(p.get(u"Language"), Variant(int32_t(2)));
    EXPECT_EQ(p.get(u"Filter"), Variant(int32_t(1)));
    EXPECT_EQ(p.get(u"RegistryKey"), Variant(u"Tavrin"));
    EXPECT_EQ(p.get(u"RegistrySubkey"), Variant(u"UrlManager"));
    EXPECT_EQ(p.get(u"RegistrySetting"), Variant(u"UrlCount"));
    const auto& s = controlSettings();
    EXPECT_EQ(s.FontName, u"Tahoma");
    EXPECT_EQ(s.RegistryKey, u"Tavrin");
    EXPECT_EQ(s.Filter, 1);
    EXPECT_TRUE(p.site->changes.empty());
    RecordingBag bag;
    p.control->writeProperties(bag);
    EXPECT_TRUE(bag.entries().empty());
    EXPECT_EQ(bag.writes, (std::vector<std::string>{"Language", "UrlFilename", "AnchorFilename",
                                                    "InitDir", "Filter", "RegistryKey",
                                                    "RegistrySubkey", "RegistrySetting"}));
}

TEST(ZoUrlBdr, ReadsTheBagUnderItsReadKeysInOrder) {
    Placed p;
    p.site->font = u"Arial";
    RecordingBag bag;
    bag.set(u"Language", int32_t(1));
    bag.set(u"Filter", int32_t(9));
    bag.set(u"RegistryKey", String());
    p.control->readProperties(bag);
    EXPECT_EQ(bag.reads, (std::vector<std::string>{"Language", "UrlFileName", "AnchorFileName",
                                                   "InitDir", "Filter", "RegistryKey",
                                                   "RegistrySubkey", "RegistrySetting"}));
    EXPECT_EQ(p.get(u"Language"), Variant(int32_t(1)));
    EXPECT_EQ(p.get(u"RegistryKey"), Variant(u""));
    EXPECT_EQ(controlSettings().Language, 1);
    EXPECT_EQ(controlSettings().Filter, 9);
    EXPECT_EQ(controlSettings().FontName, u"Arial");
    EXPECT_EQ(controlSettings().RegistrySubkey, u"UrlManager");
    EXPECT_TRUE(p.site->changes.empty());
}

TEST(ZoUrlBdr, ABadNumberInTheBagStopsTheReadingThere) {
    Placed p;
    p.control->initProperties();
    MemoryPropertyBag bag;
    bag.set(u"Filter", u"many");
    bag.set(u"RegistryKey", u"Other");
    try {
        p.control->readProperties(bag);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    EXPECT_EQ(p.get(u"RegistryKey"), Variant(u"Tavrin"));
}

TEST(ZoUrlBdr, FilterIsKeptWholeAndItsLow16BitsInTheSettings) {
    Placed p;
    p.control->initProperties();
    p.put(u"Filter", int32_t(65545));
    EXPECT_EQ(p.get(u"Filter"), Variant(int32_t(65545)));
    EXPECT_EQ(controlSettings().Filter, 9);
    p.put(u"Filter", int32_t(-1));
    EXPECT_EQ(controlSettings().Filter, -1);
    EXPECT_EQ(p.site->changes.back(), (std::pair<std::string, int32_t>{"Filter", 0x6803000E}));
}

TEST(ZoUrlBdr, LanguageWritesReachTheUtilityAndTextObjects) {
    Placed p;
    p.control->initProperties();
    outside::moduleSharedUtility().setLanguage(2);
    outside::moduleSharedTexts().setLanguage(2);
    MemoryPropertyBag bag;
    bag.set(u"Language", int32_t(1));
    p.control->readProperties(bag);
    EXPECT_EQ(outside::moduleSharedTexts().language(), 2);
    p.put(u"Language", int32_t(1));
    EXPECT_EQ(outside::moduleSharedUtility().language(), 1);
    EXPECT_EQ(outside::moduleSharedTexts().language(), 1);
    EXPECT_EQ(controlSettings().Language, 1);
}

TEST(ZoUrlBdr, OnlyTheAmbientFontNamedExactlyFontChangesTheFontName) {
    Placed p;
    p.control->initProperties();
    p.site->font = u"Courier New";
    p.control->ambientChanged(u"font");
    EXPECT_NE(controlSettings().FontName, u"Courier New");
    p.control->ambientChanged(u"Font");
    EXPECT_EQ(controlSettings().FontName, u"Courier New");
    EXPECT_EQ(outside::moduleSharedUtility().fontName(), u"Courier New");
}

TEST(ZoUrlBdr, TwoInstancesShareTheSettingsOfTheThread) {
    Placed a, b;
    a.control->initProperties();
    b.control->initProperties();
    a.put(u"UrlFileName", u"C:\\a.ini");
    b.put(u"UrlFileName", u"C:\\b.ini");
    EXPECT_EQ(a.get(u"UrlFileName"), Variant(u"C:\\a.ini"));
    EXPECT_EQ(controlSettings().UrlFileName, u"C:\\b.ini");
}

TEST(ZoUrlBdr, KeepsItsSize) {
    Placed p;
    EXPECT_EQ(p.control->resize({2000, 1000}), (SizeTwips{510, 510}));
}

} // namespace
} // namespace zova::linkmoor

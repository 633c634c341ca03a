/*
 * Tests the settings store that getSetting reads and saveSetting writes, keyed by application,
 * section and key. Each test points XDG_CONFIG_HOME at a scratch path, where the store makes the
 * config folder when it saves, and files lists what was written. Names match without regard to
 * case, any characters survive a round trip, and empty names are refused on save. Every file must
 * stay in zova/settings under that folder.
 */
#include "Platform/Win32/SettingsStore.h"
#include "Platform/Automation/AutomationError.h"
#include "tests/ScopedVariable.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zova::win32 {
namespace {

namespace fs = std::filesystem;

// $XDG_CONFIG_HOME pointed at a fresh folder for the length of a test.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { configHome.set(home.c_str()); }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::recursive_directory_iterator(home))
            if (e.is_regular_file())
                out.push_back(e.path());
        return out;
    }
    zova::testing::ScratchFolder scratch{"settings"};
    const fs::path home = scratch / "config"; // made by the store
    zova::testing::ScopedVariable configHome{"XDG_CONFIG_HOME"};
};

// Application names that differ only in case share one file, and two applications give two files.
// Sections keep keys apart, and a value's leading space is kept.
TEST_F(SettingsStoreTest, KeepsValuesByApplicationSectionAndKey) {
    EXPECT_EQ(getSetting(u"Tavrin", u"UrlManager", u"UrlCount", u"0"), u"0");
    saveSetting(u"Tavrin", u"UrlManager", u"UrlCount", u" 7");
    saveSetting(u"Tavrin", u"Other", u"UrlCount", u"x");
    saveSetting(u"Another", u"UrlManager", u"UrlCount", u"y");
    EXPECT_EQ(getSetting(u"tavrin", u"URLMANAGER", u"urlcount", u"0"), u" 7");
    saveSetting(u"TAVRIN", u"UrlManager", u"UrlCount", u" 8");
    EXPECT_EQ(getSetting(u"Tavrin", u"UrlManager", u"UrlCount", u"0"), u" 8");
    EXPECT_EQ(getSetting(u"Tavrin", u"Other", u"UrlCount", u"0"), u"x");
    EXPECT_EQ(getSetting(u"Another", u"UrlManager", u"UrlCount", u"0"), u"y");
    EXPECT_EQ(files().size(), 2u);
    for (const auto& f : files())
        EXPECT_EQ(f.parent_path(), home / "zova" / "settings");
}

// Path parts, brackets, '=', ';', line breaks and '%' in any name must not leave the settings
// folder or create other entries. A key named on the line after a line break is not readable. The
// key '%' is not found under section "A", which the row's section would name if "%41" were
// percent-decoded.
TEST_F(SettingsStoreTest, AnyNameOrValueComesBackAndStaysInsideTheStore) {
    struct Row {
        const char16_t* app;
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    };
    const Row rows[] = {
        {u"../../evil", u"s", u"k", u"v"},
        {u"..", u"s", u"k", u"v2"},
        {u"a/b\\c", u"[x]", u"k=1", u"a=b;c"},
        {u"app", u"sec\r\n[other]", u"key\nk2=v", u"line\r\nbreak"},
        {u"app", u" padded ", u" k ", u"  spaces  "},
        {u"app", u"%41", u"%", u"100%"},
        {u"caf\u00E9", u"\u4E2D", u"k", u"\u00E9t\u00E9"},
    };
    for (const auto& r : rows)
        saveSetting(r.app, r.section, r.key, r.value);
    for (const auto& r : rows)
        EXPECT_EQ(getSetting(r.app, r.section, r.key, u"?"), r.value) << toUtf8(r.app);
    EXPECT_EQ(getSetting(u"app", u"other", u"k2", u"?"), u"?");
    EXPECT_EQ(getSetting(u"app", u"A", u"%", u"?"), u"?");
    for (const auto& f : files())
        EXPECT_EQ(f.parent_path(), home / "zova" / "settings") << f;
}

// An empty application, section or key reads the default, and saving one throws InvalidCall.
TEST_F(SettingsStoreTest, EmptyNamesReadTheDefaultAndCannotBeSaved) {
    EXPECT_EQ(getSetting(u"", u"s", u"k", u"d"), u"d");
    EXPECT_EQ(getSetting(u"a", u"", u"k", u"d"), u"d");
    for (auto [app, section, key] :
         {std::tuple{u"", u"s", u"k"}, std::tuple{u"a", u"", u"k"}, std::tuple{u"a", u"s", u""}}) {
        try {
            saveSetting(app, section, key, u"v");
            FAIL();
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), err::InvalidCall);
        }
    }
}

// A folder in place of blocked's settings file makes the save throw and stores nothing for it. The
// earlier setting for app stays readable.
TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenFailsAndStaysAsItWas) {
    saveSetting(u"app", u"s", u"k", u"1");
    fs::create_directories(settingsFolder() / "blocked.ini");
    EXPECT_THROW(saveSetting(u"blocked", u"s", u"k", u"1"), AutomationError);
    EXPECT_EQ(getSetting(u"blocked", u"s", u"k", u"d"), u"d");
    EXPECT_EQ(getSetting(u"app", u"s", u"k", u"d"), u"1");
}

} // namespace
} // namespace zova::win32

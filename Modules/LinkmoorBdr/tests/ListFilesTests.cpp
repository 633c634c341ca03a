// The recent-URL list and the anchor list against their files.
#include "Modules/Common/ControlSettings.h"
#include "Modules/LinkmoorBdr/AnchorList.h"
#include "Modules/LinkmoorBdr/LinkmoorSettings.h"
#include "Modules/LinkmoorBdr/UrlHistory.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Win32/DriveMap.h"
#include "Platform/Win32/ProfileFile.h"
#include "Platform/Win32/SettingsStore.h"
#include "tests/HeldElsewhere.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

namespace zova::linkmoor {
namespace {

namespace fs = std::filesystem;

// The folder holding the fixture files, taken from the LINKBDR_FIXTURES macro.
const fs::path fixtures = LINKBDR_FIXTURES;

// Drive T: on a fresh folder, the settings store in another, and the link builder's
// settings at their defaults with the URL list in T:\urls.ini.
class ListFiles : public ::testing::Test {
protected:
    // Points XDG_CONFIG_HOME at the scratch config folder so the settings store writes there,
    // keeping the old value for TearDown. It then maps T: to site, sets the history file and the
    // store names that storeCount and count use, and zeroes UrlHistoryCount so no earlier load
    // carries over.
    void SetUp() override {
        fs::create_directories(root / "site");
        fs::create_directories(root / "config");
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            savedConfig = old;
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        win32::mapDrive(u'T', root / "site");
        auto& s = controlSettings();
        s.UrlFileName = u"T:\\urls.ini";
        s.RegistryKey = u"Tavrin";
        s.RegistrySubkey = u"UrlManager";
        s.RegistrySetting = u"UrlCount";
        linkmoorSettings().UrlHistoryCount = 0;
    }
    void TearDown() override {
        win32::resetDriveMap();
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    }
    void copyFixture(const std::string& name) {
        fs::copy_file(fixtures / name, root / "site" / name);
    }
    void putFile(const std::string& name, const std::string& bytes) {
        std::ofstream(root / "site" / name, std::ios::binary) << bytes;
    }
    std::string file(const std::string& name) {
        std::ifstream in(root / "site" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Stores raw text, so tests can plant padded, out-of-range or non-numeric counts.
    static void storeCount(const char16_t* count) {
        win32::saveSetting(u"Tavrin", u"UrlManager", u"UrlCount", count);
    }
    // Returns "-" when no count is stored.
    static String count() { return win32::getSetting(u"Tavrin", u"UrlManager", u"UrlCount", u"-"); }
    // Pairs each entry's text with its item data, which for history entries is the entry's number.
    static std::vector<std::pair<std::string, int32_t>> items(const forms::ComboBox& box) {
        std::vector<std::pair<std::string, int32_t>> out;
        for (int32_t i = 0; i < box.listCount(); ++i)
            out.emplace_back(toUtf8(box.list(i)), box.itemData(i));
        return out;
    }
    // SaveUrlHistory takes the URL from the box's text.
    static void saveUrl(const char16_t* url) {
        forms::ComboBox CUrl;
        CUrl.setText(url);
        SaveUrlHistory(CUrl);
    }

    zova::testing::ScratchFolder scratch{"linkbdr"};
    const fs::path root = scratch.path();
    std::string savedConfig;
};

using Items = std::vector<std::pair<std::string, int32_t>>;

// With a count of " 4" the fixture yields entries 1 and 3 only, so numbers without a value are
// skipped; the padded count still parses to 4.
TEST_F(ListFiles, HistoryListsTheEntriesUpToTheCount) {
    copyFixture("urls.ini");
    storeCount(u" 4");
    forms::ComboBox box;
    LoadUrlHistory(box);
    EXPECT_EQ(items(box), (Items{{"http://one.example/", 1}, {"caf\u00E9.htm", 3}}));
    EXPECT_EQ(linkmoorSettings().UrlHistoryCount, 4);
}

// With no count stored, the list is empty, the first save writes Url1, and the count is stored as
// " 1" with a leading space.
TEST_F(ListFiles, NoStoredCountStartsTheHistoryAtOne) {
    forms::ComboBox box;
    LoadUrlHistory(box);
    EXPECT_EQ(box.listCount(), 0);
    forms::Screen::setMousePointer(forms::vbDefault);
    saveUrl(u"http://a.example/");
    EXPECT_EQ(count(), u" 1");
    EXPECT_EQ(file("urls.ini"), "[Url]\r\nUrl1=http://a.example/\r\n");
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
}

// The cases share one file and run in order: -5 loads as 0 and saves Url1; 40000 clamps to 32767
// and a full list takes no entry; " 32767 " parses despite its spaces; 2 saves as Url3.
TEST_F(ListFiles, StoredCountsOutOfRangeAreClamped) {
    struct Case {
        const char16_t* stored;
        int16_t loaded;
        const char16_t* afterSave;
    };
    const Case cases[] = {
        {u"-5", 0, u" 1"},
        {u"40000", 32767, u" 32767"},
        {u" 32767 ", 32767, u" 32767"},
        {u"2", 2, u" 3"},
    };
    for (const auto& c : cases) {
        storeCount(c.stored);
        forms::ComboBox box;
        LoadUrlHistory(box);
        EXPECT_EQ(linkmoorSettings().UrlHistoryCount, c.loaded) << toUtf8(c.stored);
        saveUrl(u"http://x/");
        EXPECT_EQ(count(), c.afterSave) << toUtf8(c.stored);
    }
    // The full history took no entry.
    EXPECT_EQ(win32::readProfileFile(u"T:\\urls.ini").get(u"Url", u"Url32767"), std::nullopt);
    EXPECT_EQ(win32::readProfileFile(u"T:\\urls.ini").get(u"Url", u"Url3"), u"http://x/");
}

// Both "abc" and the empty string throw TypeMismatch, and the stored text stays as it was.
TEST_F(ListFiles, AStoredCountThatIsNoNumberFailsTheLoadAndStays) {
    for (const char16_t* stored : {u"abc", u""}) {
        storeCount(stored);
        forms::ComboBox box;
        try {
            LoadUrlHistory(box);
            FAIL();
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), err::TypeMismatch);
        }
        EXPECT_EQ(count(), stored);
    }
}

// The save reads the count stored at save time (4), not the one loaded (2), so it writes Url5 and
// stores " 5".
TEST_F(ListFiles, ASaveNeverOverwritesAnEntryAddedByAnotherWizard) {
    storeCount(u" 2");
    forms::ComboBox box;
    LoadUrlHistory(box);
    // Another wizard, elsewhere, adds two entries meanwhile.
    win32::writeProfileString(u"Url", u"Url3", u"http://theirs/3", u"T:\\urls.ini");
    win32::writeProfileString(u"Url", u"Url4", u"http://theirs/4", u"T:\\urls.ini");
    storeCount(u" 4");
    saveUrl(u"http://mine/");
    const auto profile = win32::readProfileFile(u"T:\\urls.ini");
    EXPECT_EQ(profile.get(u"Url", u"Url4"), u"http://theirs/4");
    EXPECT_EQ(profile.get(u"Url", u"Url5"), u"http://mine/");
    EXPECT_EQ(count(), u" 5");
}

// The folder is missing, so the file cannot be written; the count still goes to 1, and the folder
// is not created.
TEST_F(ListFiles, AHistoryFileThatCannotBeWrittenStillCountsTheEntry) {
    controlSettings().UrlFileName = u"T:\\missing\\urls.ini";
    saveUrl(u"http://x/");
    EXPECT_EQ(count(), u" 1");
    EXPECT_FALSE(fs::exists(root / "site" / "missing"));
}

// CR, LF or CRLF in a URL rejects it without using a number, so the next good URL is Url2 and the
// file did not exist before.
TEST_F(ListFiles, AUrlWithALineBreakIsNotAddedAndTakesNoNumber) {
    storeCount(u" 1");
    forms::ComboBox box;
    LoadUrlHistory(box);
    saveUrl(u"http://a/\r\n[Url]\r\nUrl1=evil");
    saveUrl(u"http://b/\n");
    saveUrl(u"http://c/\r");
    EXPECT_EQ(count(), u" 1");
    EXPECT_FALSE(fs::exists(root / "site" / "urls.ini"));
    saveUrl(u"http://d/");
    EXPECT_EQ(file("urls.ini"), "[Url]\r\nUrl2=http://d/\r\n");
}

// Section and key names match regardless of case, values are trimmed and unquoted, "Url02" is not
// entry 2, the first Url1 wins, Url5 lies past the count 4, and Url3 in a second [Url] section is
// not read.
TEST_F(ListFiles, TheHistoryTakesEachNumbersFirstKeyAsTheReaderFindsIt) {
    putFile("urls.ini",
            "[url]\nURL2 = \"quoted\" \nUrl02=not a key of the list\nUrl1=  one  \n"
            "Url1=second of the number\nUrl5=past the count\n[Url]\nUrl3=second section\n");
    storeCount(u"4");
    forms::ComboBox box;
    LoadUrlHistory(box);
    EXPECT_EQ(items(box), (Items{{"one", 1}, {"quoted", 2}}));
    // A sorted box takes them in its order, each with its number.
    putFile("urls.ini", "[Url]\nUrl1=zeta\nUrl2=Alpha\nUrl3=beta\nUrl4=alpha\n");
    forms::ComboBox sorted;
    sorted.design(u"Sorted", true);
    sorted.addItem(u"gamma");
    LoadUrlHistory(sorted);
    EXPECT_EQ(items(sorted),
              (Items{{"alpha", 4}, {"Alpha", 2}, {"beta", 3}, {"gamma", 0}, {"zeta", 1}}));
    EXPECT_EQ(sorted.newIndex(), 0) << "the place of the last entry added";
}

TEST_F(ListFiles, LongValuesAreCutTo2047Characters) {
    const String longUrl = u"http://" + String(3000, u'a');
    win32::ProfileText profile;
    profile.set(u"Url", u"Url1", longUrl);
    // A 3007-character value comes back cut to 2047.
    EXPECT_EQ(ReadIniString(u"Url1", u"", u"Url", profile).size(), 2047u);
    // A missing key gives back the default.
    EXPECT_EQ(ReadIniString(u"Url2", u"dflt", u"Url", profile), u"dflt");
}

// Blank lines are skipped, leading spaces are kept, a last line without a line end is read, and
// every item's data is 0.
TEST_F(ListFiles, AnchorListSkipsBlankLinesAndKeepsSpaces) {
    copyFixture("anchors.txt");
    forms::ComboBox box;
    LoadAnchorList(box, u"T:\\anchors.txt");
    EXPECT_EQ(items(box), (Items{{"top", 0}, {"  end", 0}, {"lone", 0}, {"last-without-end", 0}}));
}

// A missing file in an existing folder is created empty. A missing folder and a bare name both
// return quietly without creating a folder. A folder with the file's name gives an empty list.
TEST_F(ListFiles, AMissingAnchorFileIsCreatedOnlyInAnExistingFolder) {
    forms::ComboBox box;
    LoadAnchorList(box, u"T:\\anchors.txt");
    EXPECT_TRUE(fs::exists(root / "site" / "anchors.txt"));
    EXPECT_EQ(file("anchors.txt"), "");
    LoadAnchorList(box, u"T:\\none\\anchors.txt");
    LoadAnchorList(box, u"anchors.txt");
    EXPECT_FALSE(fs::exists(root / "site" / "none"));
    fs::create_directories(root / "site" / "folder.txt");
    LoadAnchorList(box, u"T:\\folder.txt");
    EXPECT_EQ(box.listCount(), 0);
}

// "Top" differs from "top" only by case and is still added; the old file replaces "older" in
// anchors.bak first. An exact match sets the tag "found", writes nothing and leaves the backup
// alone. An empty text and "../up" are skipped.
TEST_F(ListFiles, AddAnchorComparesWithCaseAndKeepsTheBackup) {
    putFile("anchors.txt", "top\r\n");
    putFile("anchors.bak", "older\r\n");
    forms::ComboBox box;
    LoadAnchorList(box, u"T:\\anchors.txt");
    box.setText(u"Top");
    AddAnchor(box, u"T:\\anchors.txt");
    EXPECT_EQ(box.tag(), u"");
    EXPECT_EQ(file("anchors.txt"), "top\r\nTop\r\n");
    EXPECT_EQ(file("anchors.bak"), "top\r\n");
    box.setText(u"top");
    AddAnchor(box, u"T:\\anchors.txt");
    EXPECT_EQ(box.tag(), u"found");
    EXPECT_EQ(file("anchors.bak"), "top\r\n");
    for (const char16_t* skipped : {u"", u"../up"}) {
        box.setText(skipped);
        AddAnchor(box, u"T:\\anchors.txt");
    }
    EXPECT_EQ(box.listCount(), 2);
    EXPECT_EQ(file("anchors.txt"), "top\r\nTop\r\n");
}

// The file is read again before the add, so the other process's line stays ahead of ours in the
// file, and "theirs" also joins the box; adding it later finds it and adds no item.
TEST_F(ListFiles, AnchorsThatAnotherWizardSavedJoinTheBoxAsTheFile) {
    putFile("anchors.txt", "top\r\n");
    forms::ComboBox box;
    LoadAnchorList(box, u"T:\\anchors.txt");
    // Another process's wizard saves its anchor while this one is open.
    putFile("anchors.txt", "top\r\ntheirs\r\n");
    box.setText(u"mine");
    AddAnchor(box, u"T:\\anchors.txt");
    EXPECT_EQ(file("anchors.txt"), "top\r\ntheirs\r\nmine\r\n");
    EXPECT_EQ(items(box), (Items{{"top", 0}, {"mine", 0}, {"theirs", 0}}));
    box.setText(u"theirs");
    AddAnchor(box, u"T:\\anchors.txt");
    EXPECT_EQ(box.tag(), u"found");
    EXPECT_EQ(box.listCount(), 3);
}

// é is written as the single byte 0xE9. The second file holds both lines, so the file is written
// from the box's whole list, and a name with no extension works too.
TEST_F(ListFiles, AnchorsAreWrittenInTheCodePage) {
    forms::ComboBox box;
    box.setText(u"caf\u00E9");
    AddAnchor(box, u"T:\\a.txt");
    EXPECT_EQ(file("a.txt"), "caf\xE9\r\n");
    box.setText(u"x");
    AddAnchor(box, u"T:\\a");
    EXPECT_EQ(file("a"), "caf\xE9\r\nx\r\n");
}

// A folder named anchors.bak blocks the backup but not the write.
TEST_F(ListFiles, AnAnchorFileThatCannotBeWrittenIsLeftAsItWas) {
    putFile("anchors.txt", "top\r\n");
    forms::ComboBox box;
    LoadAnchorList(box, u"T:\\anchors.txt");
    fs::create_directories(root / "site" / "anchors.bak");
    box.setText(u"new");
    AddAnchor(box, u"T:\\anchors.txt");
    // The backup could not be kept; the list is written all the same.
    EXPECT_EQ(file("anchors.txt"), "top\r\nnew\r\n");
    // A target that is a folder stays a folder, yet the box still gains the item, giving 3.
    fs::create_directories(root / "site" / "dir.txt");
    box.setText(u"other");
    AddAnchor(box, u"T:\\dir.txt");
    EXPECT_EQ(box.listCount(), 3);
    EXPECT_TRUE(fs::is_directory(root / "site" / "dir.txt"));
}

// A list's file, or the count in the settings store, whose folder another process holds:
// the wait is told, naming the file written, before anything is written (the count and the
// list are as they were while it lasts), and the list is written once the lock is let go.
TEST_F(ListFiles, AWaitForAnotherProcesssLockIsToldBeforeAnythingIsWritten) {
    // Each case holds one folder while a save runs. While it is held, the callback checks that the
    // count and both files are unchanged, and the holder must be told exactly once, naming that
    // folder and the file being written. Once the holder leaves its block the save finishes.
    const fs::path site = root / "site";
    const fs::path settings = root / "config" / "zova" / "settings";
    struct Case {
        const char* name;
        fs::path held;
        std::string written;
        std::function<void()> save;
        std::function<bool()> done;
    };
    const Case cases[]{
        {"the URL history's folder", site, "T:\\urls.ini", [] { saveUrl(u"http://new/"); },
         [this] { return count() == u" 3" && file("urls.ini").ends_with("Url3=http://new/\r\n"); }},
        {"the settings store", settings, (settings / "tavrin.ini").string(),
         [] { saveUrl(u"http://new/"); },
         [this] { return count() == u" 3" && file("urls.ini").ends_with("Url3=http://new/\r\n"); }},
        {"the anchor list's folder", site, "T:\\anchors.txt",
         [] {
             forms::ComboBox box;
             LoadAnchorList(box, u"T:\\anchors.txt");
             box.setText(u"new");
             AddAnchor(box, u"T:\\anchors.txt");
         },
         [this] { return file("anchors.txt") == "top\r\nnew\r\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeCount(u" 2");
        linkmoorSettings().UrlHistoryCount = 0;
        putFile("urls.ini", "[Url]\r\nUrl1=a\r\nUrl2=b\r\n");
        putFile("anchors.txt", "top\r\n");
        const auto asItWas = [this] {
            return count() == u" 2" && file("urls.ini") == "[Url]\r\nUrl1=a\r\nUrl2=b\r\n" &&
                   file("anchors.txt") == "top\r\n";
        };
        bool wasAsItWas = false;
        {
            zova::testing::HeldElsewhere holder(c.held, [&] { wasAsItWas = asItWas(); });
            c.save();
            const auto told = holder.told();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].folder, c.held);
            EXPECT_EQ(told[0].written, c.written);
        }
        EXPECT_TRUE(wasAsItWas);
        EXPECT_TRUE(c.done());
        fs::remove(root / "site" / "urls.ini");
        fs::remove(root / "site" / "anchors.txt");
    }
}

} // namespace
} // namespace zova::linkmoor

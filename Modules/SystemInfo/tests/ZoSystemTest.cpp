// The control: live and held properties, refused writes, the snapshot in the bag.
#include "FakeFacts.h"

#include "Modules/SystemInfo/Texts.h"
#include "Modules/SystemInfo/ZoSystem.h"
#include "Modules/SystemInfo/dlgAboutBox.h"

#include <gtest/gtest.h>

#include <thread>

namespace zova::sysinfo {
namespace {

using testing::FakeMachine;

// Fake container site: it reports a fixed ambient font, answers userMode from user, and records
// the name of every propertyChanged call so tests can check which writes notified the container.
struct Site : ContainerSite {
    bool user = true;
    // Names passed to propertyChanged, as UTF-8, in call order; ReadOnlyPropertiesRefuseWrites
    // expects it to stay empty.
    std::vector<std::string> changes;
    String ambientFontName() const override { return u"MS Sans Serif"; }
    void propertyChanged(StringView name, int32_t) override { changes.push_back(toUtf8(name)); }
    bool userMode() const override { return user; }
};

class Control : public ::testing::Test {
protected:
    // The about box and the Language setting live outside the fixture and outlive each test, so
    // both are reset here. The form is unloaded if an earlier test left it, and Language goes back
    // to 0 so NewControlSavedAtOnce can see initProperties raise it to 2. The site is attached
    // before any test body runs, so every property change reaches it.
    void SetUp() override {
        if (aboutBoxExists())
            theAboutBox()->unload();
        controlSettings().Language = 0;
        sys->setSite(site);
    }
    Variant get(const char16_t* name) { return getProperty(sys, name); }
    // Writes the control into a fresh bag and returns the entries in the bag's own order with
    // UTF-8 keys, so tests can check both what is stored and in what order.
    std::vector<std::pair<std::string, Variant>> save() {
        MemoryPropertyBag bag;
        sys->writeProperties(bag);
        std::vector<std::pair<std::string, Variant>> out;
        for (const auto& [k, v] : bag.entries())
            out.emplace_back(toUtf8(k), v);
        return out;
    }
    static std::vector<std::string> keys(const std::vector<std::pair<std::string, Variant>>& e) {
        std::vector<std::string> out;
        for (const auto& [k, v] : e)
            out.push_back(k);
        return out;
    }

    // Tests edit its cpu, display, startMode, folders and os through ->, and the control's live
    // reads see those edits.
    FakeMachine machine;
    std::shared_ptr<Site> site = std::make_shared<Site>();
    std::shared_ptr<ZoSystem> sys = std::make_shared<ZoSystem>();
};

TEST_F(Control, NewControlSavedAtOnce) {
    sys->initProperties();
    // SetUp left the shared Language setting at 0; initProperties sets it to 2.
    EXPECT_EQ(controlSettings().Language, 2);
    // The fake machine has one processor, 640 x 480 in 16 colours and a normal start: the
    // defaults, so not stored; StartUpFolder never is.
    auto entries = save();
    // Eighteen keys: Language first, then the snapshot entries that differ from their defaults.
    // NumberOfProcessors, ScreenResolution, ScreenColors and StartMode are missing because the
    // fake machine's values are their defaults.
    EXPECT_EQ(
        keys(entries),
        (std::vector<std::string>{
            "Language", "WindowsDirectory", "SystemDirectory", "TempDirectory", "ComputerName",
            "UserName", "OSName", "OSMajorVersion", "OSMinorVersion", "OSBuildNumber",
            "ProcessorType", "TotalPhysicalMemory", "AvailablePhysicalMemory", "TotalVirtualMemory",
            "AvailableVirtualMemory", "FreeMemory", "DesktopFolder", "DesktopDirectory"}));
    // The indexes follow the key list: 0 is Language, 6 is OSName, 7 is OSMajorVersion (stored
    // text with a leading blank), 10 is ProcessorType, 14 is AvailableVirtualMemory and 15 is
    // FreeMemory.
    EXPECT_TRUE(entries[0].second.sameValue(Variant(int32_t(2))));
    EXPECT_EQ(entries[6].second.toString(), u"Windows 95");
    EXPECT_EQ(entries[7].second.toString(), u" 4");
    EXPECT_EQ(entries[10].second.toString(), u"Intel Pentium");
    EXPECT_EQ(entries[14].second.toString(), u"98,304 Ko");
    EXPECT_EQ(entries[15].second.toString(), u"37%");
}

TEST_F(Control, EveryNonDefaultSnapshotEntryIsStoredInOrder) {
    machine->cpu = {4, 486};
    machine->display = {1024, 768, 8, 1};
    machine->startMode = 1;
    // Clearing first leaves exactly the listed folders, each named "C:\F" plus its number, so
    // entry 26 reads "C:\F20".
    machine->folders.clear();
    for (int32_t csidl : {0, 2, 5, 6, 7, 8, 9, 11, 16, 20, 21})
        machine->folders[csidl] = u"C:\\F" + fromUtf8(std::to_string(csidl));
    sys->initProperties();
    auto entries = save();
    auto k = keys(entries);
    const std::vector<std::string> tail{"NumberOfProcessors",  "ProcessorType",
                                        "ScreenResolution",    "ScreenColors",
                                        "TotalPhysicalMemory", "AvailablePhysicalMemory",
                                        "TotalVirtualMemory",  "AvailableVirtualMemory",
                                        "FreeMemory",          "DesktopFolder",
                                        "ProgramsFolder",      "DocumentsFolder",
                                        "FavoritesFolder",     "RecentsFolder",
                                        "SendToFolder",        "StartMenuFolder",
                                        "FontsFolder",         "TemplatesFolder",
                                        "DesktopDirectory",    "StartMode"};
    // Ten keys come before the twenty tail keys, so the bag holds thirty entries and each
    // non-default entry appears once, in the fixed order.
    ASSERT_EQ(k.size(), 10 + tail.size());
    EXPECT_EQ(std::vector<std::string>(k.begin() + 10, k.end()), tail);
    // Index 10 is the first tail key, NumberOfProcessors, stored as text. Index 13 is ScreenColors
    // and index 29 is StartMode, both stored as Longs.
    EXPECT_EQ(entries[10].second.toString(), u"4");
    EXPECT_TRUE(entries[13].second.sameValue(Variant(int32_t(256))));
    EXPECT_EQ(entries[26].second.toString(), u"C:\\F20"); // FontsFolder
    EXPECT_EQ(entries[28].second.toString(), u"C:\\F16"); // DesktopDirectory
    EXPECT_TRUE(entries[29].second.sameValue(Variant(int32_t(1))));
}

// Writing Language 1 notifies the site once, yet writeProperties leaves it out of the bag. Reading
// a bag without Language gives back 1 and also sets the shared setting.
TEST_F(Control, LanguageOneIsTheBagDefault) {
    sys->initProperties();
    putProperty(sys, u"Language", Variant(int32_t(1)));
    EXPECT_EQ(site->changes, std::vector<std::string>{"Language"});
    MemoryPropertyBag bag;
    sys->writeProperties(bag);
    EXPECT_TRUE(bag.read(u"Language", Variant()).isEmpty());
    auto loaded = std::make_shared<ZoSystem>();
    // Zeroed again so the check below proves that readProperties itself sets the shared setting to
    // 1.
    controlSettings().Language = 0;
    loaded->readProperties(bag);
    EXPECT_EQ(getProperty(loaded, u"Language").toLong(), 1);
    EXPECT_EQ(controlSettings().Language, 1);
}

// Language 3 is kept and stored as written. With it, DriveType answers with empty text, whereas
// under Language 1 the thread test gets "Disque dur".
TEST_F(Control, LanguageIsStoredWithoutARangeCheck) {
    sys->initProperties();
    putProperty(sys, u"Language", Variant(int32_t(3)));
    EXPECT_EQ(get(u"Language").toLong(), 3);
    EXPECT_EQ(controlSettings().Language, 3);
    EXPECT_TRUE(save()[0].second.sameValue(Variant(int32_t(3))));
    EXPECT_EQ(callMethod(sys, u"DriveType", {Variant(u"C")}).toString(), u"");
}

// Held properties (DesktopDirectory, StartMode) answer with the loaded values, and live ones
// answer for this machine. Saving still writes back the loaded snapshot, not the live values.
TEST_F(Control, LoadedSnapshotIsKeptAndHeldPropertiesAnswerFromIt) {
    MemoryPropertyBag bag;
    bag.set(u"Language", Variant(int32_t(2)));
    bag.set(u"AvailableVirtualMemory", Variant(u"12,345 Ko"));
    bag.set(u"DesktopDirectory", Variant(u"D:\\Old\\Desktop"));
    bag.set(u"StartMode", Variant(u"2"));
    bag.set(u"ScreenColors", Variant(int16_t(256)));
    bag.set(u"StartUpFolder", Variant(u"D:\\ignored"));
    bag.set(u"OSName", Variant(u"Windows NT"));
    sys->readProperties(bag);
    EXPECT_EQ(get(u"DesktopDirectory").toString(), u"D:\\Old\\Desktop");
    // StartMode was loaded as the text "2" and comes back as a Long.
    EXPECT_EQ(get(u"StartMode").type(), VarType::Long);
    EXPECT_EQ(get(u"StartMode").toLong(), 2);
    // Live properties answer for this machine, not the loaded one.
    EXPECT_EQ(get(u"OSName").toString(), u"Windows 95");
    EXPECT_EQ(get(u"AvailableVirtualMemory").toString(), u"98,304 Ko");
    EXPECT_EQ(get(u"ScreenColors").toLong(), 16);
    auto entries = save();
    // Only the loaded keys are stored, Language first, in the snapshot's fixed order rather than
    // the bag's order; StartUpFolder is dropped.
    EXPECT_EQ(keys(entries), (std::vector<std::string>{"Language", "OSName", "ScreenColors",
                                                       "AvailableVirtualMemory", "DesktopDirectory",
                                                       "StartMode"}));
    // ScreenColors, loaded as a 16-bit integer, and StartMode, loaded as text, are both stored as
    // Longs.
    EXPECT_EQ(entries[2].second.type(), VarType::Long);
    EXPECT_EQ(entries[3].second.toString(), u"12,345 Ko");
    EXPECT_EQ(entries[5].second.type(), VarType::Long);
}

TEST_F(Control, LiveReadsAskAfreshEveryTime) {
    sys->initProperties();
    EXPECT_EQ(get(u"OSName").toString(), u"Windows 95");
    // Changing platformId changes OSName on the next read, and removing os entirely makes
    // OSBuildNumber "(Unknown)".
    machine->os->platformId = 2;
    EXPECT_EQ(get(u"OSName").toString(), u"Windows NT");
    machine->os.reset();
    EXPECT_EQ(get(u"OSBuildNumber").toString(), u"(Unknown)");
    // DesktopDirectory was taken at initProperties and keeps that value after the machine's folder
    // changes.
    machine->folders[win32::CSIDL_DESKTOPDIRECTORY] = u"E:\\New";
    EXPECT_EQ(get(u"DesktopDirectory").toString(), u"C:\\WINDOWS\\Bureau"); // held
    EXPECT_EQ(get(u"StartUpFolder").toString(), u"C:\\WINDOWS\\Demarrage");
    EXPECT_EQ(get(u"TempDirectory").toString(), u"C:\\TEMP\\");
}

TEST_F(Control, ReadOnlyPropertiesRefuseWrites) {
    sys->initProperties();
    const char16_t* names[] = {u"WindowsDirectory",
                               u"SystemDirectory",
                               u"ComputerName",
                               u"UserName",
                               u"OSName",
                               u"OSMajorVersion",
                               u"OSMinorVersion",
                               u"OSBuildNumber",
                               u"NumberOfProcessors",
                               u"ProcessorType",
                               u"ScreenResolution",
                               u"ScreenColors",
                               u"TotalPhysicalMemory",
                               u"AvailablePhysicalMemory",
                               u"TotalVirtualMemory",
                               u"AvailableVirtualMemory",
                               u"FreeMemory",
                               u"DesktopFolder",
                               u"ProgramsFolder",
                               u"DocumentsFolder",
                               u"FavoritesFolder",
                               u"StartUpFolder",
                               u"RecentsFolder",
                               u"SendToFolder",
                               u"StartMenuFolder",
                               u"FontsFolder",
                               u"TemplatesFolder",
                               u"DesktopDirectory",
                               u"TempDirectory",
                               u"StartMode"};
    // Taken before any refused write, so the end of the test can show that the stored snapshot is
    // unchanged in keys and values.
    auto before = save();
    // Both container modes are tried because the error number depends on userMode.
    for (bool user : {true, false}) {
        site->user = user;
        for (const char16_t* name : names) {
            Variant was = get(name);
            // Each name gets a value of the type it already reads as, so a refusal cannot come
            // from a type mismatch.
            Variant value = was.type() == VarType::Long ? Variant(int32_t(1)) : Variant(u"x");
            try {
                putProperty(sys, name, value);
                ADD_FAILURE() << toUtf8(name) << " accepted a write";
            } catch (const AutomationError& e) {
                // The error carries 393 in user mode and 394 otherwise, and its description says
                // read-only and names the property.
                EXPECT_EQ(e.number(), user ? 393 : 394) << toUtf8(name);
                EXPECT_NE(toUtf8(e.description()).find("read-only"), std::string::npos);
                EXPECT_NE(e.description().find(name), String::npos);
            }
            // Whether or not the write threw, the property must read as before.
            EXPECT_TRUE(get(name).sameValue(was)) << toUtf8(name);
        }
    }
    // No refused write may notify the container.
    EXPECT_TRUE(site->changes.empty());
    auto after = save();
    ASSERT_EQ(keys(after), keys(before));
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i].second.sameValue(before[i].second)) << after[i].first;
}

TEST_F(Control, FixedSize) {
    // Every requested size, even zero, gets back 480 x 480 twips.
    for (SizeTwips asked : {SizeTwips{0, 0}, SizeTwips{510, 510}, SizeTwips{9000, 120}})
        EXPECT_EQ(sys->resize(asked), (SizeTwips{480, 480}));
}

// initProperties leaves the about form loaded. Reading ScreenColors leaves it unloaded or
// destroyed, and reading FontsFolder loads it again.
TEST_F(Control, AboutFormStaysLoadedAfterInitAndUnloadsAfterAColourRead) {
    sys->initProperties();
    ASSERT_TRUE(aboutBoxExists());
    EXPECT_TRUE(theAboutBox()->loaded());
    get(u"ScreenColors");
    EXPECT_FALSE(aboutBoxExists() && theAboutBox()->loaded());
    get(u"FontsFolder");
    ASSERT_TRUE(aboutBoxExists());
    EXPECT_TRUE(theAboutBox()->loaded());
}

// Language is a per-thread copy. The value 1 written on this thread is not seen by a new thread,
// where DriveType answers with empty text until readProperties, from a bag without Language, sets
// that thread's copy to 1.
TEST_F(Control, LanguageCopyBelongsToTheThread) {
    sys->initProperties();
    putProperty(sys, u"Language", Variant(int32_t(1)));
    MemoryPropertyBag bag;
    sys->writeProperties(bag);
    String fresh, afterLoad;
    // The thread is joined before the checks, so fresh and afterLoad are written by then.
    std::thread([&] {
        auto other = std::make_shared<ZoSystem>();
        fresh = callMethod(sys, u"DriveType", {Variant(u"C")}).toString();
        other->readProperties(bag);
        afterLoad = callMethod(other, u"DriveType", {Variant(u"C")}).toString();
    }).join();
    EXPECT_EQ(fresh, u"");
    EXPECT_EQ(afterLoad, u"Disque dur");
    // The main thread's copy is still 1.
    EXPECT_EQ(callMethod(sys, u"DriveType", {Variant(u"C:\\")}).toString(), u"Disque dur");
}

TEST_F(Control, MembersAndClass) {
    const auto& members = sys->memberTable().members();
    // Sixty-five members, with ShowAboutBox at index 10. The lower-case "browseforfolder" shows
    // that memberId ignores case.
    ASSERT_EQ(members.size(), 31 * 2 + 3);
    EXPECT_EQ(members[10].name, "ShowAboutBox");
    EXPECT_EQ(members[10].id, -552);
    EXPECT_EQ(sys->memberId(u"browseforfolder"), 0x60030021);
    EXPECT_EQ(sys->memberId(u"DriveType"), 0x60030022);
    EXPECT_EQ(sys->memberId(u"TempDirectory"), 0x68030024);
    // No events are exposed, and the class is registered with the factory under its program name
    // with the given description and status bits.
    EXPECT_TRUE(sys->eventMembers().members().empty());
    const ClassInfo* info = zoSystemFactory().find("ZovaSystem.ZoSystem");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->description, "Zova System Info Control");
    EXPECT_EQ(info->miscStatus, 0x24591u);
}

} // namespace
} // namespace zova::sysinfo

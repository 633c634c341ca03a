// The queries on this machine, checked against what the machine says through other
// means: /proc, uname, the password database, the XDG folders, statfs.
#include "Modules/SystemInfo/BrowsDlg.h"
#include "Modules/SystemInfo/ModAPI.h"
#include "Modules/SystemInfo/Texts.h"
#include "Modules/SystemInfo/dlgAboutBox.h"

#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace zova::sysinfo {
namespace {

namespace fs = std::filesystem;

// The facts as this machine reports them, with "," as the thousands separator.
struct CommaFacts : win32::SystemFacts {
    // Only the separator is replaced. Every other fact comes from the base SystemFacts, which
    // these tests compare with the real machine.
    String thousandsSeparator() const override { return u","; }
};

class Machine : public ::testing::Test {
protected:
    // A fixed comma lets grouped() build the expected texts whatever the machine's locale is.
    void SetUp() override { win32::setSystemFacts(std::make_shared<CommaFacts>()); }
    void TearDown() override {
        win32::setSystemFacts(nullptr);
        // Clears the drive letters a test mapped, so the next test sees only the default mapping.
        win32::resetDriveMap();
    }
};

// Reads lines such as "MemTotal: 16318472 kB" into a map from the name, without its colon, to the
// value in kB.
std::map<std::string, uint64_t> meminfo() {
    std::ifstream in("/proc/meminfo");
    std::map<std::string, uint64_t> out;
    std::string key;
    uint64_t kb;
    std::string unit;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        // Lines whose second field is not a number are skipped. substr drops the trailing colon of
        // the key.
        if (f >> key >> kb)
            out[key.substr(0, key.size() - 1)] = kb;
    }
    return out;
}

// "24,682,084 Ko" -> 24682084.
uint64_t kilobytesOf(const String& text) {
    // Only the digits are kept afterwards, so any separator character is accepted.
    EXPECT_TRUE(text.ends_with(u" Ko")) << toUtf8(text);
    std::string digits;
    for (char16_t c : text)
        if (c >= u'0' && c <= u'9')
            digits.push_back(char(c));
    return std::stoull(digits);
}

// Builds the expected memory text: 1234567 becomes "1,234,567 Ko".
String grouped(uint64_t n) {
    std::string d = std::to_string(n), out;
    for (size_t i = 0; i < d.size(); ++i) {
        // A comma goes before each digit whose remaining count is a multiple of three, but never
        // before the first. With 7 digits, that is before i=1 and i=4.
        if (i && (d.size() - i) % 3 == 0)
            out += ',';
        out += d[i];
    }
    return fromUtf8(out + " Ko");
}

TEST_F(Machine, DirectoriesAsDrivePaths) {
    // With no drive mapped, a folder shows up under Z:, with slashes turned into backslashes.
    EXPECT_EQ(QueryWindowsDirectory(), u"Z:\\usr");
    EXPECT_EQ(QuerySystemDirectory(), u"Z:\\usr\\lib");
    // TMPDIR is saved and restored by hand, because setenv changes it for the whole process.
    const char* old = std::getenv("TMPDIR");
    std::string saved = old ? old : "";
    unsetenv("TMPDIR");
    // Without TMPDIR the temp folder is /tmp. It always ends in one backslash, whether or not
    // TMPDIR has a trailing slash.
    EXPECT_EQ(QueryTempDirectory(), u"Z:\\tmp\\");
    setenv("TMPDIR", "/var/tmp/", 1);
    EXPECT_EQ(QueryTempDirectory(), u"Z:\\var\\tmp\\");
    setenv("TMPDIR", "/var/tmp", 1);
    EXPECT_EQ(QueryTempDirectory(), u"Z:\\var\\tmp\\");
    // A folder that is a drive's root keeps its backslash, as the system gives it.
    win32::mapDrive(u'U', "/usr");
    EXPECT_EQ(QueryWindowsDirectory(), u"U:\\");
    // With U mapped to /usr, the system folder becomes relative to U's root.
    EXPECT_EQ(QuerySystemDirectory(), u"U:\\lib");
    win32::mapDrive(u'T', "/var/tmp");
    EXPECT_EQ(QueryTempDirectory(), u"T:\\");
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST_F(Machine, ComputerAndUserNames) {
    std::ifstream in("/proc/sys/kernel/hostname");
    std::string host;
    std::getline(in, host);
    // The first line of the kernel's hostname file must equal the computer name.
    EXPECT_EQ(QueryComputerName(), fromUtf8(host));
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(QueryUserName(), fromUtf8(pw->pw_name));
}

TEST_F(Machine, VersionFromTheKernelRelease) {
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    unsigned major = 0, minor = 0, patch = 0;
    // Major and minor must parse. Patch stays 0 for a release such as 6.1.
    ASSERT_GE(std::sscanf(u.release, "%u.%u.%u", &major, &minor, &patch), 2);
    // On this machine the OS name is empty, and each version part is the release number masked to
    // its low 12 bits. Major and minor carry a leading space; the build does not.
    EXPECT_EQ(QueryOSName(), u"");
    EXPECT_EQ(QueryOSMajorVersion(), fromUtf8(" " + std::to_string(major & 0xFFF)));
    EXPECT_EQ(QueryOSMinorVersion(), fromUtf8(" " + std::to_string(minor & 0xFFF)));
    EXPECT_EQ(QueryOSBuildNumber(), fromUtf8(std::to_string(patch & 0xFFF)));
}

TEST_F(Machine, ProcessorsOnline) {
    // "0-3,6" style ranges of the online processors.
    std::ifstream in("/sys/devices/system/cpu/online");
    std::string ranges;
    ASSERT_TRUE(std::getline(in, ranges));
    unsigned count = 0;
    std::istringstream parts(ranges);
    std::string part;
    while (std::getline(parts, part, ',')) {
        unsigned a = 0, b = 0;
        int n = std::sscanf(part.c_str(), "%u-%u", &a, &b);
        // Each comma part is either a range a-b, counting b-a+1, or a single processor. For
        // example, "0-3,6" counts 5.
        count += n == 2 ? b - a + 1 : 1;
    }
    EXPECT_EQ(QueryProcessor(1), fromUtf8(std::to_string(count)));
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    // The type check runs only on the two architectures where the query is expected to say
    // (Unknown).
    if (std::string(u.machine) == "x86_64" || std::string(u.machine) == "aarch64") {
        EXPECT_EQ(QueryProcessor(2), u"(Unknown)");
    }
}

TEST_F(Machine, MemoryFromMeminfo) {
    auto m = meminfo();
    ASSERT_TRUE(m.contains("MemTotal"));
    EXPECT_EQ(QueryMemory(1), grouped(m["MemTotal"]));
    // Selector 3 adds swap to the physical total.
    EXPECT_EQ(QueryMemory(3), grouped(m["MemTotal"] + m["SwapTotal"]));
    // What is available moves while the test runs: within a twentieth of the total.
    double slack = double(m["MemTotal"]) / 20;
    // Falls back to MemFree on kernels that do not report MemAvailable.
    uint64_t avail = m.contains("MemAvailable") ? m["MemAvailable"] : m["MemFree"];
    EXPECT_NEAR(double(kilobytesOf(QueryMemory(2))), double(avail), slack);
    EXPECT_NEAR(double(kilobytesOf(QueryMemory(4))), double(avail + m["SwapFree"]), slack);
    String load = QueryMemory(5);
    ASSERT_TRUE(load.ends_with(u"%"));
    double used = 100.0 * double(m["MemTotal"] - avail) / double(m["MemTotal"]);
    // The load text ends in %. The number before it must be within five points of the used share
    // worked out from meminfo.
    EXPECT_NEAR(std::stod(toUtf8(load.substr(0, load.size() - 1))), used, 5.0);
}

TEST_F(Machine, HeadlessScreen) {
    // Without a display, the facts give 1024x768 at a depth of 16777216 colours, and a start mode
    // of 0.
    EXPECT_EQ(QueryScreenResolution(), u"1024x768");
    EXPECT_EQ(QueryScreenColors(win32::systemFacts().screen()), 16777216);
    EXPECT_EQ(QueryStartMode(), 0);
}

// A home, a config and a data folder of the test's own.
class SpecialFolders : public Machine {
protected:
    void SetUp() override {
        Machine::SetUp();
        // Each variable is saved, as empty text if unset, before the test points it into the
        // scratch folder.
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            saved_.emplace_back(var, std::getenv(var) ? std::getenv(var) : "");
        setenv("HOME", (root_ / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        // Only config is made up front, so user-dirs.dirs can be written. Home and data folders
        // are made inside each test, because a missing folder must read as empty.
        fs::create_directories(root_ / "config");
    }
    void TearDown() override {
        for (const auto& [var, value] : saved_)
            setenv(var.c_str(), value.c_str(), 1);
        Machine::TearDown();
    }
    void userDirs(const std::string& text) {
        // Overwrites the file on each call, so a test can swap the configuration midway.
        std::ofstream(root_ / "config" / "user-dirs.dirs") << text;
    }
    // Builds the expected text for a folder no drive maps: Z: followed by the path with its
    // slashes turned into backslashes.
    static String windows(const fs::path& p) {
        String s = fromUtf8(p.string());
        for (auto& c : s)
            if (c == u'/')
                c = u'\\';
        return u"Z:" + s;
    }

    zova::testing::ScratchFolder scratch_{"folders"};
    // Must come after scratch_, because members are initialized in declaration order.
    const fs::path root_ = scratch_.path();
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(SpecialFolders, XdgUserDirectoriesAndDataFolders) {
    // A value may start with $HOME or be an absolute path. The comment line is ignored.
    userDirs("# written by the test\n"
             "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
             "XDG_DOCUMENTS_DIR=\"" +
             (root_ / "docs").string() +
             "\"\n"
             "XDG_TEMPLATES_DIR=\"$HOME/Modeles\"\n");
    fs::create_directories(root_ / "home" / "Bureau");
    fs::create_directories(root_ / "docs");
    fs::create_directories(root_ / "data" / "applications");
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_DESKTOP), windows(root_ / "home" / "Bureau"));
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_DESKTOPDIRECTORY),
              windows(root_ / "home" / "Bureau"));
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_PERSONAL), windows(root_ / "docs"));
    // Both programs and the start menu resolve to the applications folder under XDG_DATA_HOME.
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_PROGRAMS), windows(root_ / "data" / "applications"));
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_STARTMENU), windows(root_ / "data" / "applications"));
    // Folders the machine does not have.
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_TEMPLATES), u""); // configured, not made
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_FONTS), u"");
    for (int32_t csidl : {win32::CSIDL_FAVORITES, win32::CSIDL_STARTUP, win32::CSIDL_RECENT,
                          win32::CSIDL_SENDTO, 99}) // the autostart folder is not made yet
        EXPECT_EQ(QuerySpecialFolder(csidl), u"") << csidl;
    fs::create_directories(root_ / "home" / "Modeles");
    fs::create_directories(root_ / "data" / "fonts");
    // Once they exist, the configured templates folder and the fonts folder under the data folder
    // are reported.
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_TEMPLATES), windows(root_ / "home" / "Modeles"));
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_FONTS), windows(root_ / "data" / "fonts"));
}

TEST_F(SpecialFolders, DesktopDefaultAndTurnedOffFolders) {
    fs::create_directories(root_ / "home" / "Desktop");
    // Without user-dirs.dirs, the desktop defaults to HOME/Desktop, while documents have no
    // default and read as empty.
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_DESKTOP), windows(root_ / "home" / "Desktop"));
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_PERSONAL), u"");
    // Entries that point at HOME itself, with or without a closing slash, turn the folder off.
    userDirs("XDG_DESKTOP_DIR=\"$HOME/\"\nXDG_DOCUMENTS_DIR=\"$HOME\"\n");
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_DESKTOP), u"");
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_PERSONAL), u"");
}

TEST_F(SpecialFolders, AClosingSlashAndTheAutostartFolder) {
    // Closing slashes, even doubled ones, are removed before a configured path is reported.
    userDirs("XDG_DOCUMENTS_DIR=\"$HOME/Docs/\"\nXDG_TEMPLATES_DIR=\"" +
             (root_ / "models").string() + "//\"\n");
    fs::create_directories(root_ / "home" / "Docs");
    fs::create_directories(root_ / "models");
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_PERSONAL), windows(root_ / "home" / "Docs"));
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_TEMPLATES), windows(root_ / "models"));
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_STARTUP), u"");
    fs::create_directories(root_ / "config" / "autostart");
    // The startup folder is the autostart folder under XDG_CONFIG_HOME. It is reported only once
    // it exists as a directory.
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_STARTUP), windows(root_ / "config" / "autostart"));
    // A file of that name is no folder.
    fs::remove(root_ / "config" / "autostart");
    std::ofstream(root_ / "config" / "autostart") << "x";
    EXPECT_EQ(QuerySpecialFolder(win32::CSIDL_STARTUP), u"");
}

TEST_F(SpecialFolders, ReadingAFolderLoadsTheAboutForm) {
    if (aboutBoxExists())
        theAboutBox()->unload();
    // Reading any special folder loads the about form, hidden, as a side effect.
    QuerySpecialFolder(win32::CSIDL_FONTS);
    ASSERT_TRUE(aboutBoxExists());
    // The form is loaded but not shown. Unloading it afterwards keeps it from reaching later
    // tests.
    EXPECT_TRUE(theAboutBox()->loaded());
    theAboutBox()->unload();
}

// The drive kind that statfs gives for a folder, for the file systems tests meet.
std::optional<const char16_t*> kindByStatfs(const fs::path& folder) {
    struct statfs s {};
    // A failed statfs gives no expectation, and the caller then skips the comparison.
    if (statfs(folder.c_str(), &s) != 0)
        return std::nullopt;
    switch (static_cast<unsigned long>(s.f_type)) {
    case 0x01021994:
        return u"RAM drive"; // tmpfs
    case 0x858458f6:
        return u"RAM drive"; // ramfs
    case 0x6969:
        return u"Network drive"; // nfs
    case 0xEF53:                 // ext2/3/4
    case 0x58465342:             // xfs
    case 0x9123683E:             // btrfs
    case 0x794c7630:
        return u"Hard disk drive"; // overlay
    default:
        // Any other file system type gives no expectation.
        return std::nullopt;
    }
}

TEST_F(Machine, DriveKindsFromTheMountTable) {
    controlSettings().Language = 2;
    fs::path here = fs::current_path();
    // Drive H maps the working folder, so the query can be compared with statfs for that folder.
    win32::mapDrive(u'H', here);
    if (auto kind = kindByStatfs(here)) {
        EXPECT_EQ(QueryDriveType(u"H:\\"), *kind) << here;
    }
    // A tmpfs mount, if the machine has one.
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type, line;
    while (std::getline(mounts, line)) {
        std::istringstream f(line);
        f >> device >> point >> type;
        // /proc/self/mounts escapes characters such as spaces with backslashes, so such a point
        // would not name the real folder and is skipped. The first usable tmpfs is enough.
        if (type == "tmpfs" && point.find('\\') == std::string::npos && fs::is_directory(point)) {
            win32::mapDrive(u'R', point);
            // A bare letter is enough as the argument, because the root is built from its first
            // character.
            EXPECT_EQ(QueryDriveType(u"R"), u"RAM drive") << point;
            break;
        }
    }
    win32::mapDrive(u'N', here / "no such folder");
    // A mapping to a missing folder reads as not available, as do an unmapped letter, a leading
    // space and a digit.
    EXPECT_EQ(QueryDriveType(u"N"), u"Not available");
    EXPECT_EQ(QueryDriveType(u"Q"), u"Not available"); // not mapped
    EXPECT_EQ(QueryDriveType(u" Z"), u"Not available");
    EXPECT_EQ(QueryDriveType(u"1"), u"Not available");
    controlSettings().Language = 1;
    // In French, the drive is still taken from the first character only, so the path after Q: does
    // not matter.
    EXPECT_EQ(QueryDriveType(u"Q:\\x"), u"Non présent");
}

} // namespace
} // namespace zova::sysinfo

// The texts of the queries for machines described by the test.
#include "FakeFacts.h"

#include "Modules/SystemInfo/ModAPI.h"
#include "Modules/SystemInfo/Texts.h"

#include <gtest/gtest.h>

namespace zova::sysinfo {
namespace {

using testing::FakeMachine;

TEST(QueryFormat, VersionNumbersAreMaskedAndFormatted) {
    struct Row {
        std::optional<win32::OsVersionInfo> os;
        const char16_t *name, *major, *minor, *build;
    };
    // Each row gives a version, then the expected name, major, minor and build. The fourth version
    // value picks the name: 0, 1 and 2 give the three names, and 3 gives an empty one. Every part
    // is masked to 12 bits: 6000 & 0xFFF = 1904, 0x1005 gives 5 and 0x2003 gives 3. With no
    // version at all, every text is (Unknown).
    const Row rows[] = {
        {win32::OsVersionInfo{4, 0, 950, 0}, u"Windows 32s", u" 4", u" 0", u"950"},
        {win32::OsVersionInfo{4, 10, 1998, 1}, u"Windows 95", u" 4", u" 10", u"1998"},
        {win32::OsVersionInfo{5, 1, 2600, 2}, u"Windows NT", u" 5", u" 1", u"2600"},
        {win32::OsVersionInfo{6, 18, 44, 3}, u"", u" 6", u" 18", u"44"},
        {win32::OsVersionInfo{10, 0, 6000, 2}, u"Windows NT", u" 10", u" 0", u"1904"},
        {win32::OsVersionInfo{0x1005, 0x2003, 0, 2}, u"Windows NT", u" 5", u" 3", u"0"},
        {std::nullopt, u"(Unknown)", u"(Unknown)", u"(Unknown)", u"(Unknown)"},
    };
    FakeMachine machine;
    for (const auto& r : rows) {
        // The same fake serves every row; each row replaces only the version.
        machine->os = r.os;
        EXPECT_EQ(QueryOSName(), r.name);
        EXPECT_EQ(QueryOSMajorVersion(), r.major);
        EXPECT_EQ(QueryOSMinorVersion(), r.minor);
        EXPECT_EQ(QueryOSBuildNumber(), r.build);
    }
}

TEST(QueryFormat, Processors) {
    // Known type codes map to names. Any other code, 0 included, gives (Unknown).
    const std::pair<uint32_t, const char16_t*> types[] = {
        {386, u"Intel 386"},         {486, u"Intel 486"},
        {586, u"Intel Pentium"},     {4000, u"MIPS R4000"},
        {21064, u"DEC Alpha 21064"}, {2200, u"(Unknown)"},
        {8664, u"(Unknown)"},        {0, u"(Unknown)"}};
    FakeMachine machine;
    for (auto [type, text] : types) {
        machine->cpu = {1, type};
        EXPECT_EQ(QueryProcessor(2), text) << type;
    }
    EXPECT_EQ(QueryProcessor(1), u"1");
    machine->cpu.numberOfProcessors = 16;
    EXPECT_EQ(QueryProcessor(1), u"16");
    // Only selectors 1 and 2 answer; 0 and 3 give empty text.
    EXPECT_EQ(QueryProcessor(3), u"");
    EXPECT_EQ(QueryProcessor(0), u"");
}

TEST(QueryFormat, MemoryInKilobytesGroupedByThousands) {
    struct Row {
        uint64_t bytes;
        const char16_t* separator;
        const char16_t* text;
    };
    // Bytes are divided by 1024 and the remainder dropped, so 1023 bytes gives 0 Ko. The result is
    // grouped in threes with the machine's separator, which may be any character, such as a narrow
    // no-break space.
    const Row rows[] = {
        {64ull << 20, u",", u"65,536 Ko"},
        {0, u",", u"0 Ko"},
        {1023, u",", u"0 Ko"},
        {999 * 1024, u",", u"999 Ko"},
        {1000 * 1024, u",", u"1,000 Ko"},
        {64ull << 20, u"\u202F", u"65\u202F536 Ko"},
        {64ull << 20, u".", u"65.536 Ko"},
        // More than 2 GB: counted in 64 bits, every group separated.
        {8ull << 30, u",", u"8,388,608 Ko"},
        {1ull << 40, u",", u"1,073,741,824 Ko"},
    };
    FakeMachine machine;
    for (const auto& r : rows) {
        machine->separator = r.separator;
        // All four byte counts are equal, so selectors 1 to 4 must each give the row's text.
        machine->memory = {50, r.bytes, r.bytes, r.bytes, r.bytes};
        for (int16_t what = 1; what <= 4; ++what)
            EXPECT_EQ(QueryMemory(what), r.text) << r.bytes << " what " << what;
    }
    // Distinct values show which field each selector reads: 1 total physical, 2 available
    // physical, 3 total virtual, 4 available virtual, 5 the load. For example, 1 << 30 bytes /
    // 1024 = 1,048,576 Ko.
    machine->memory = {37, 4, 3, 2, 1};
    machine->memory.totalPhys = 1ull << 30;
    machine->memory.availPhys = 1ull << 20;
    machine->memory.totalVirtual = 3ull << 30;
    machine->memory.availVirtual = 2ull << 30;
    machine->separator = u",";
    EXPECT_EQ(QueryMemory(1), u"1,048,576 Ko");
    EXPECT_EQ(QueryMemory(2), u"1,024 Ko");
    EXPECT_EQ(QueryMemory(3), u"3,145,728 Ko");
    EXPECT_EQ(QueryMemory(4), u"2,097,152 Ko");
    EXPECT_EQ(QueryMemory(5), u"37%");
    // Selectors outside 1 to 5 give empty text.
    EXPECT_EQ(QueryMemory(0), u"");
    EXPECT_EQ(QueryMemory(6), u"");
}

TEST(QueryFormat, ScreenColoursSaturateAtTheLargestCount) {
    struct Row {
        int32_t bits, planes, colours;
    };
    // Colours are 2 to the power of bits times planes, capped at 2147483647. For example, 4 bits
    // by 4 planes gives 2^16 = 65536. 31 or more bits overflow int32 and saturate, and 0 bits
    // gives 1.
    const Row rows[] = {
        {1, 1, 2},           {4, 1, 16},         {8, 1, 256},      {16, 1, 65536},
        {24, 1, 16777216},   {4, 4, 65536},      {30, 1, 1 << 30}, {31, 1, 2147483647},
        {32, 1, 2147483647}, {8, 4, 2147483647}, {0, 1, 1}};
    for (const auto& r : rows)
        EXPECT_EQ(QueryScreenColors({0, 0, r.bits, r.planes}), r.colours)
            << r.bits << " x " << r.planes;
}

TEST(QueryFormat, NamesDirectoriesAndScreen) {
    FakeMachine machine;
    EXPECT_EQ(QueryWindowsDirectory(), u"C:\\WINDOWS");
    EXPECT_EQ(QuerySystemDirectory(), u"C:\\WINDOWS\\SYSTEM");
    EXPECT_EQ(QueryTempDirectory(), u"C:\\TEMP\\");
    EXPECT_EQ(QueryComputerName(), u"BUREAU");
    EXPECT_EQ(QueryUserName(), u"marie");
    EXPECT_EQ(QueryScreenResolution(), u"640x480");
    // Optional names that are reset read as empty strings, not as (Unknown).
    machine->computer.reset();
    machine->user.reset();
    EXPECT_EQ(QueryComputerName(), u"");
    EXPECT_EQ(QueryUserName(), u"");
    machine->display = {1024, 768, 24, 1};
    EXPECT_EQ(QueryScreenResolution(), u"1024x768");
    machine->startMode = 2;
    EXPECT_EQ(QueryStartMode(), 2);
}

TEST(QueryFormat, DriveKindsByLanguage) {
    struct Row {
        uint32_t kind;
        const char16_t *english, *french;
    };
    // Kinds 0 to 6 have a text in both languages; 7 falls back to Unknown.
    const Row rows[] = {
        {0, u"Unknown", u"Inconnu"},
        {1, u"Not available", u"Non présent"},
        {2, u"Floppy disk drive", u"Lecteur de disquette"},
        {3, u"Hard disk drive", u"Disque dur"},
        {4, u"Network drive", u"Lecteur réseau"},
        {5, u"CD-ROM drive", u"Lecteur CD-ROM"},
        {6, u"RAM drive", u"Lecteur RAM"},
        {7, u"Unknown", u"Inconnu"},
    };
    FakeMachine machine;
    for (const auto& r : rows) {
        machine->drives = {{u"D:\\", r.kind}};
        controlSettings().Language = 2;
        EXPECT_EQ(QueryDriveType(u"D"), r.english);
        controlSettings().Language = 1;
        EXPECT_EQ(QueryDriveType(u"D"), r.french);
        // Only Language 1 (French) and 2 (English) answer; 0, 3 and -1 give empty text.
        for (int32_t other : {0, 3, -1}) {
            controlSettings().Language = other;
            EXPECT_EQ(QueryDriveType(u"D"), u"");
        }
    }
}

TEST(QueryFormat, DriveRootIsTheFirstCharacter) {
    FakeMachine machine;
    machine->drives = {{u"C:\\", win32::DRIVE_FIXED}};
    controlSettings().Language = 2;
    for (const char16_t* arg : {u"C", u"C:", u"C:\\", u"C:\\WINDOWS\\SYSTEM", u"Cxyz "})
        EXPECT_EQ(QueryDriveType(arg), u"Hard disk drive") << toUtf8(arg);
    // " C" starts with a space, so its root is " :\", which the fake does not know. The lowercase
    // letter below is passed on as typed.
    EXPECT_EQ(QueryDriveType(u" C"), u"Not available");
    EXPECT_EQ(QueryDriveType(u"c"), u"Not available"); // the fake knows only "C:\"
}

} // namespace
} // namespace zova::sysinfo

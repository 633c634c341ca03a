/*
 * Tests reading and writing INI-style profile files through the drive map, with drive T: mapped
 * onto a scratch folder for each test. getProfileString finds a section and key without regard to
 * case and falls back to a default. writeProfileString edits one line in place or adds a key or
 * section, and refuses input that would change the file's structure. put and bytes compare exact
 * on-disk bytes, line ends and code page included.
 */
#include "Platform/Win32/ProfileFile.h"
#include "Platform/Files/tests/AsUnprivileged.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace zova::win32 {
namespace {

namespace fs = std::filesystem;

// Drive T: mapped onto a fresh folder for the length of a test.
class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override { mapDrive(u'T', folder); }
    void TearDown() override { resetDriveMap(); }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string bytes(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // scratch is declared before folder, so it is built first and folder can take its path;
    // members are initialised in declaration order.
    zova::testing::ScratchFolder scratch{"profile"};
    const fs::path folder = scratch.path();
};

// The file mixes CRLF, LF and a lone CR as line ends. Spaces around key and value are trimmed, the
// line without '=' is skipped, and the byte 0xE9 reads back as U+00E9. Only the first [Url]
// section is searched, so Url4 gives the default.
TEST_F(ProfileFileTest, ReadsBySectionAndKeyWithoutRegardToCase) {
    put("urls.ini", "; note\r\n[Other]\r\nUrl1=wrong\r\n[url]\nurl1 =  http://a.example/  \r"
                    "URL3=caf\xE9\r\nbroken line\r\n[Url]\r\nUrl4=second section\r\n");
    struct Case {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    };
    const Case cases[] = {
        {u"Url", u"Url1", u"http://a.example/"},
        {u"URL", u"url3", u"caf\u00E9"},
        {u"Url", u"Url2", u"(default)"},
        {u"Url", u"Url4", u"(default)"}, // only the first section of a name counts
        {u"None", u"Url1", u"(default)"},
        {u"Other", u"Url1", u"wrong"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getProfileString(c.section, c.key, u"(default)", 2048, u"T:\\urls.ini"), c.value)
            << toUtf8(c.key);
    // A size of 5 gives four characters, "http", which leaves room for a terminator.
    EXPECT_EQ(getProfileString(u"Url", u"Url1", u"", 5, u"T:\\urls.ini"), u"http");
    EXPECT_EQ(getProfileString(u"Url", u"Url1", u"none", 2048, u"T:\\missing.ini"), u"none");
    // A name with no drive letter does not reach T:'s file here, so the default comes back.
    EXPECT_EQ(getProfileString(u"Url", u"Url1", u"none", 2048, u"urls.ini"), u"none");
}

// The first write creates the file with its section header. The later writes work as follows: URL1
// replaces the old line, taking the key's spelling as given; Url2 goes at the end of its section,
// before the blank line; and a new section is added at the end of the file. A character outside
// the code page is stored as '?'.
TEST_F(ProfileFileTest, WritesCreateReplaceAndAppendInPlace) {
    EXPECT_TRUE(writeProfileString(u"Url", u"Url1", u"http://a/", u"T:\\urls.ini"));
    EXPECT_EQ(bytes("urls.ini"), "[Url]\r\nUrl1=http://a/\r\n");
    put("urls.ini", "[Url]\r\nUrl1=old\r\n\r\n[Next]\r\nx=1\r\n");
    EXPECT_TRUE(writeProfileString(u"url", u"URL1", u"new", u"T:\\urls.ini"));
    EXPECT_TRUE(writeProfileString(u"Url", u"Url2", u"caf\u00E9 \u4E2D", u"T:\\urls.ini"));
    EXPECT_TRUE(writeProfileString(u"Last", u"k", u"v", u"T:\\urls.ini"));
    EXPECT_EQ(bytes("urls.ini"),
              "[Url]\r\nURL1=new\r\nUrl2=caf\xE9 ?\r\n\r\n[Next]\r\nx=1\r\n[Last]\r\nk=v\r\n");
}

// Each case below returns false, leaves the file byte for byte and creates no missing folder. The
// cases are a CR/LF in the value, ']' in the section, '=' in the key, an empty key, a missing
// folder, an unmapped drive and a folder in place of the file.
TEST_F(ProfileFileTest, RefusesWhatWouldBreakTheFileAndKeepsIt) {
    put("urls.ini", "[Url]\r\nUrl1=a\r\n");
    // A line break in a value would add entries of its own.
    EXPECT_FALSE(writeProfileString(u"Url", u"Url2", u"x\r\n[Url]\r\nUrl1=evil", u"T:\\urls.ini"));
    EXPECT_FALSE(writeProfileString(u"Url]", u"Url2", u"x", u"T:\\urls.ini"));
    EXPECT_FALSE(writeProfileString(u"Url", u"a=b", u"x", u"T:\\urls.ini"));
    EXPECT_FALSE(writeProfileString(u"Url", u"", u"x", u"T:\\urls.ini"));
    EXPECT_FALSE(writeProfileString(u"Url", u"Url2", u"x", u"T:\\no\\urls.ini"));
    EXPECT_FALSE(writeProfileString(u"Url", u"Url2", u"x", u"Q:\\urls.ini"));
    fs::create_directories(folder / "dir.ini");
    EXPECT_FALSE(writeProfileString(u"Url", u"Url2", u"x", u"T:\\dir.ini"));
    EXPECT_EQ(bytes("urls.ini"), "[Url]\r\nUrl1=a\r\n");
    EXPECT_FALSE(fs::exists(folder / "no"));
}

// The owner can write the file but not read it, and the unprivileged user is refused. Read
// permission comes back before the contents are checked.
TEST_F(ProfileFileTest, AFileThatCannotBeReadIsNotReplaced) {
    put("urls.ini", "[Url]\r\nUrl1=a\r\n");
    fs::permissions(folder / "urls.ini", fs::perms::owner_write);
    zova::testing::handToUnprivileged(folder);
    EXPECT_TRUE(zova::testing::asUnprivileged(
        [] { return !writeProfileString(u"Url", u"Url2", u"b", u"T:\\urls.ini"); }));
    fs::permissions(folder / "urls.ini", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(bytes("urls.ini"), "[Url]\r\nUrl1=a\r\n");
}

TEST_F(ProfileFileTest, AWriteChangesTheKeysLineOnlyAndStoresTheValueAsGiven) {
    // LF line ends, comments, blank lines, another section and a last line without a line
    // end: all of it stays.
    put("urls.ini", "; my pages\n[Url]\nUrl1=a\n\n; end of the list\n[Next]\nx = 1");
    EXPECT_TRUE(writeProfileString(u"Url", u"Url2", u"b", u"T:\\urls.ini"));
    EXPECT_EQ(bytes("urls.ini"),
              "; my pages\n[Url]\nUrl1=a\nUrl2=b\n\n; end of the list\n[Next]\nx = 1");
    // Leading and trailing spaces and inner quotes are written exactly as given.
    EXPECT_TRUE(writeProfileString(u"Url", u"Url1", u"  spaced \"x\"  ", u"T:\\urls.ini"));
    EXPECT_TRUE(writeProfileString(u"Last", u"k", u"v", u"T:\\urls.ini"));
    EXPECT_EQ(bytes("urls.ini"),
              "; my pages\n[Url]\nUrl1=  spaced \"x\"  \nUrl2=b\n\n; end of the list\n"
              "[Next]\nx = 1\n[Last]\nk=v\n");
    put("crlf.ini", "[Url]\r\nUrl1=a\r\n");
    EXPECT_TRUE(writeProfileString(u"Url", u"Url2", u"b", u"T:\\crlf.ini"));
    EXPECT_EQ(bytes("crlf.ini"), "[Url]\r\nUrl1=a\r\nUrl2=b\r\n");
    // Mixed line ends: each line keeps its own; a new line takes the file's first.
    put("mixed.ini", "[Url]\nUrl1=a\r\nUrl2=b\n[Next]\r\nx=1\ry=2\n");
    EXPECT_TRUE(writeProfileString(u"Url", u"Url2", u"B", u"T:\\mixed.ini"));
    EXPECT_TRUE(writeProfileString(u"Url", u"Url3", u"c", u"T:\\mixed.ini"));
    // Url2 keeps its LF, and Url3 takes LF because the file's first line ends in LF. The [Next]
    // lines keep CRLF and the lone CR.
    EXPECT_EQ(bytes("mixed.ini"), "[Url]\nUrl1=a\r\nUrl2=B\nUrl3=c\n[Next]\r\nx=1\ry=2\n");
}

// Only a pair of quotes at both ends of the trimmed value is dropped. b keeps its inner spaces,
// and e loses only its outer pair. d, which has only an opening quote, and f, a single quote, stay
// as they are.
TEST_F(ProfileFileTest, ReadingDropsOnePairOfEnclosingDoubleQuotes) {
    put("q.ini", "[s]\na=\"quoted\"\nb=  \"  inner  \"  \nc=\"\"\nd=\"open\ne=\"\"two\"\"\nf=\"\n");
    struct Case {
        const char16_t* key;
        const char16_t* value;
    };
    const Case cases[] = {{u"a", u"quoted"}, {u"b", u"  inner  "}, {u"c", u""},
                          {u"d", u"\"open"}, {u"e", u"\"two\""},   {u"f", u"\""}};
    for (const auto& c : cases)
        EXPECT_EQ(getProfileString(u"s", c.key, u"-", 2048, u"T:\\q.ini"), c.value)
            << toUtf8(c.key);
}

// Sixteen threads write distinct keys to one file that does not exist yet. Every key must be found
// afterwards, so no write may lose another's update.
TEST_F(ProfileFileTest, WritersAtTheSameTimeKeepEveryKey) {
    std::vector<std::thread> writers;
    for (int i = 0; i < 16; ++i)
        writers.emplace_back([i] {
            const String key = u"Url" + fromUtf8(std::to_string(i + 1));
            EXPECT_TRUE(writeProfileString(u"Url", key, u"v" + key, u"T:\\urls.ini"));
        });
    for (auto& w : writers)
        w.join();
    const ProfileText profile = readProfileFile(u"T:\\urls.ini");
    for (int i = 1; i <= 16; ++i) {
        const String key = u"Url" + fromUtf8(std::to_string(i));
        EXPECT_EQ(profile.get(u"Url", key), u"v" + key);
    }
}

} // namespace
} // namespace zova::win32

/*
 * Tests the mapping from Windows drive letters to native folders. It covers how toNativePath and
 * fullDrivePath resolve absolute, drive-relative and dotted paths, and how ChDrive and ChDir keep
 * a current drive and a current folder per drive without moving the process's working directory.
 * It also covers how names are matched without regard to case and how the ZOVA_DRIVES variable
 * supplies the whole map. The map is shared process state, so the fixture's destructor resets it
 * after every test.
 */
#include "Platform/Win32/DriveMap.h"
#include "Platform/Automation/AutomationError.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace zova::win32 {
namespace {

namespace fs = std::filesystem;

struct DriveMap : ::testing::Test {
    ~DriveMap() override { resetDriveMap(); }
};

// Runs the call and returns the number of the AutomationError it throws, or 0 when it returns
// normally, so each failing case is a single comparison of error codes.
int errorOf(void (*call)(StringView), StringView argument) {
    try {
        call(argument);
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

// A ".." never climbs above the drive's folder: C:\..\..\etc\passwd ends at /srv/c/etc/passwd. A
// trailing backslash is kept except at the drive root.
TEST_F(DriveMap, PathsStayInsideTheDrivesFolder) {
    mapDrive(u'C', "/srv/c");
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"C:\\w\\s.js", "/srv/c/w/s.js"},
        {u"C:\\w\\", "/srv/c/w/"},
        {u"C:\\", "/srv/c"},
        {u"c:/w/./x", "/srv/c/w/x"},
        {u"C:\\w\\..\\x", "/srv/c/x"},
        {u"C:\\..\\..\\etc\\passwd", "/srv/c/etc/passwd"},
        {u"C:..\\x", "/srv/c/x"},
        {u"C:\\a\\..\\..\\..\\", "/srv/c"},
    };
    for (const auto& [windows, native] : rows)
        EXPECT_EQ(toNativePath(windows), fs::path(native)) << toUtf8(windows);
    // An unmapped drive, a UNC path, a digit in place of the drive letter and a name holding a NUL
    // all give nullopt.
    EXPECT_EQ(toNativePath(u"D:\\x"), std::nullopt);
    EXPECT_EQ(toNativePath(u"\\\\server\\x"), std::nullopt);
    EXPECT_EQ(toNativePath(u"1:\\x"), std::nullopt);
    // The explicit length 13 keeps the embedded NUL and ".htm" in the string; the literal alone
    // would stop at the NUL.
    EXPECT_EQ(toNativePath(String(u"C:\\a.txt\0.htm", 13)), std::nullopt);
}

TEST_F(DriveMap, RelativePathsTakeTheCurrentDriveAndFolder) {
    const fs::path here = fs::current_path();
    const zova::testing::ScratchFolder root("cwd");
    fs::create_directories(root / "site/docs");
    fs::create_directories(root / "site/img");
    mapDrive(u'C', "/srv/c");
    mapDrive(u'D', "/srv/d");
    mapDrive(u'E', root);
    // ChDrive makes E the current drive, and ChDir then sets E's own current folder.
    ChDrive(u"E:\\site");
    ChDir(u"E:\\site\\docs");
    EXPECT_EQ(CurDir(), u"E:\\site\\docs");
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"anchors.txt", u"E:\\site\\docs\\anchors.txt"},
        {u".\\a\\b.txt", u"E:\\site\\docs\\a\\b.txt"},
        {u"..\\inc\\", u"E:\\site\\inc\\"},
        {u"..\\..\\..\\..\\x", u"E:\\x"},
        {u"\\top.txt", u"E:\\top.txt"},
        {u"E:x.txt", u"E:\\site\\docs\\x.txt"},
        {u"D:x.txt", u"D:\\x.txt"},
        {u"c:\\w\\s.js", u"c:\\w\\s.js"},
    };
    // A ".." past the root stops at E:\, and a leading backslash starts at the current drive's
    // root. D:x.txt uses D's current folder, its root since D was never changed. A full path comes
    // back as given, lower-case drive letter included.
    for (const auto& [given, full] : rows)
        EXPECT_EQ(fullDrivePath(given), String(full)) << toUtf8(given);
    EXPECT_EQ(toNativePath(u"a.txt"), root / "site/docs/a.txt");
    // ChDir on another folder of the drive; each drive keeps its own current folder.
    ChDir(u"E:\\site\\img");
    EXPECT_EQ(fullDrivePath(u"E:logo.gif"), String(u"E:\\site\\img\\logo.gif"));
    // ChDir gives PathNotFound for a missing folder and for an unmapped drive. ChDrive gives
    // DeviceUnavailable for an unmapped or non-letter drive and does nothing for an empty
    // argument.
    EXPECT_EQ(errorOf(ChDir, u"E:\\missing"), err::PathNotFound);
    EXPECT_EQ(errorOf(ChDir, u"Q:\\"), err::PathNotFound);
    EXPECT_EQ(errorOf(ChDrive, u"Q:\\site"), err::DeviceUnavailable);
    EXPECT_EQ(errorOf(ChDrive, u"1"), err::DeviceUnavailable);
    EXPECT_EQ(errorOf(ChDrive, u""), 0);
    EXPECT_EQ(CurDir(), u"E:\\site\\img") << "a failed change leaves the current folder";
    EXPECT_EQ(fs::current_path(), here) << "the process's own folder never changes";
    // Remapping a drive brings its current folder back to its root.
    mapDrive(u'E', root);
    EXPECT_EQ(CurDir(), u"E:\\");
}

// W is mapped to the parent of the working directory. Before any ChDir, W's current folder is that
// working directory, so both a bare name and W:x.txt resolve into it.
TEST_F(DriveMap, UntilChangedTheCurrentFolderIsTheOneTheProcessStartedIn) {
    const fs::path here = fs::current_path();
    mapDrive(u'W', here.parent_path());
    EXPECT_EQ(CurDir(), u"W:\\" + fromUtf8(here.filename().string()));
    EXPECT_EQ(toNativePath(u"x.txt"), here / "x.txt");
    EXPECT_EQ(toNativePath(u"W:x.txt"), here / "x.txt");
}

// Each part is looked up exactly first, then without regard to case, taking the first match in
// byte order. PAGE.HTM sorts before Page.htm and page.htm because upper-case ASCII bytes are
// smaller. Parts that do not exist are kept as typed, including any part after a file.
TEST_F(DriveMap, NamesAreFoundAsTheyStandThenWithoutRegardToCase) {
    const zova::testing::ScratchFolder root("case");
    fs::create_directories(root / "Site/Docs");
    for (const char* name : {"Site/Docs/index.htm", "Site/anchors.txt", "Site/Page.htm",
                             "Site/page.htm", "Site/PAGE.HTM", "Site/caf\xc3\xa9.txt"})
        std::ofstream(root / name) << "x";
    mapDrive(u'C', root);
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"C:\\SITE\\docs\\INDEX.HTM", "Site/Docs/index.htm"},
        {u"C:\\site\\Anchors.TXT", "Site/anchors.txt"},
        {u"C:\\Site\\page.htm", "Site/page.htm"},               // the exact name first
        {u"C:\\Site\\PAGE.htm", "Site/PAGE.HTM"},               // then the first in byte order
        {u"C:\\SITE\\CAF\u00C9.TXT", "Site/caf\xc3\xa9.txt"},   // beyond ASCII too
        {u"C:\\SITE\\New\\Docs\\a.htm", "Site/New/Docs/a.htm"}, // missing names stay
        {u"C:\\site\\anchors.txt\\x", "Site/anchors.txt/x"},
    };
    for (const auto& [windows, native] : rows)
        EXPECT_EQ(toNativePath(windows), root / native) << toUtf8(windows);
    EXPECT_TRUE(sameNameNoCase(u"Index.HTM", u"iNDEX.htm"));
    EXPECT_FALSE(sameNameNoCase(u"index.htm", u"index.html"));
}

// Entries are separated by ';', with spaces around letter and folder trimmed and a lower-case
// letter accepted. A relative folder is taken from the working directory and normalised. The
// malformed entries give three problem messages, the first naming "bad", and Q gets no folder.
TEST_F(DriveMap, TheEnvironmentGivesTheMapInPlaceOfTheDefault) {
    const char* before = std::getenv("ZOVA_DRIVES");
    std::string kept = before ? before : "";
    ::setenv("ZOVA_DRIVES", "C=/srv/site; d: = rel/dir ;Z=/;;bad;Q=;12=/x", 1);
    resetDriveMap();
    EXPECT_EQ(driveFolder(u'C'), fs::path("/srv/site"));
    EXPECT_EQ(driveFolder(u'D'), (fs::current_path() / "rel/dir").lexically_normal());
    EXPECT_EQ(driveFolder(u'Z'), fs::path("/"));
    EXPECT_EQ(driveFolder(u'Q'), std::nullopt);
    EXPECT_EQ(driveMapProblems().size(), 3u);
    EXPECT_NE(driveMapProblems().front().find("\"bad\" left out"), std::string::npos);
    mapDrive(u'C', "/srv/other");
    EXPECT_EQ(driveFolder(u'C'), fs::path("/srv/other")) << "a mapped drive overrides it";
    ::setenv("ZOVA_DRIVES", "C=/srv/site", 1);
    resetDriveMap();
    EXPECT_EQ(driveFolder(u'Z'), std::nullopt) << "the variable gives the whole map";
    // The variable's earlier value is restored. The Z check runs only when the variable was unset,
    // since the default map then applies.
    if (before)
        ::setenv("ZOVA_DRIVES", kept.c_str(), 1);
    else
        ::unsetenv("ZOVA_DRIVES");
    resetDriveMap();
    if (!before) {
        EXPECT_EQ(driveFolder(u'Z'), fs::path("/"));
    }
}

} // namespace
} // namespace zova::win32

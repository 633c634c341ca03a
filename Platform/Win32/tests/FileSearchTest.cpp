// The file search and attributes over a temporary folder mapped as drive C:.
#include "Platform/Win32/FileSearch.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zova::win32 {
namespace {

namespace fs = std::filesystem;

// Each test gets drive C: mapped onto a fresh scratch folder, and the mapping is dropped
// afterwards. names lists the cFileName of each match and records a failure if the search gives no
// result.
struct FileSearch : ::testing::Test {
    zova::testing::ScratchFolder root{"search"};
    FileSearch() { mapDrive(u'C', root); }
    ~FileSearch() override { resetDriveMap(); }
    void file(const std::string& name) { std::ofstream(root / name) << "x"; }
    std::vector<std::string> names(StringView pattern) {
        std::vector<std::string> out;
        auto found = FindFiles(pattern);
        EXPECT_TRUE(found.has_value());
        for (const FindData& d : found.value_or(std::vector<FindData>{}))
            out.push_back(toUtf8(d.cFileName));
        return out;
    }
};

// "." and ".." come first, then names in byte order, so A.txt precedes b.htm. A leading dot adds
// the hidden attribute, a file without write permission is read-only, and plain files carry
// archive. GetFileAttributes gives INVALID_FILE_ATTRIBUTES for a missing file or an unmapped
// drive.
TEST_F(FileSearch, ReturnsTheDotsFirstThenTheNamesInOrderWithTheirAttributes) {
    file("b.htm");
    file("A.txt");
    file(".profile");
    file("ro.txt");
    fs::permissions(root / "ro.txt", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(root / "img");
    auto found = FindFiles(u"C:\\*.*").value();
    std::vector<std::pair<std::string, uint32_t>> seen;
    for (const FindData& d : found)
        seen.emplace_back(toUtf8(d.cFileName), d.dwFileAttributes);
    const std::vector<std::pair<std::string, uint32_t>> expected{
        {".", FILE_ATTRIBUTE_DIRECTORY},
        {"..", FILE_ATTRIBUTE_DIRECTORY},
        {".profile", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        {"A.txt", FILE_ATTRIBUTE_ARCHIVE},
        {"b.htm", FILE_ATTRIBUTE_ARCHIVE},
        {"img", FILE_ATTRIBUTE_DIRECTORY},
        {"ro.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GetFileAttributes(u"C:\\img"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributes(u"C:\\b.htm"), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(GetFileAttributes(u"C:\\gone.htm"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributes(u"Q:\\b.htm"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileSearch, MatchesTheLastPartWithWildcardsWithoutRegardToCase) {
    file("page.HTM");
    file("page.txt");
    file("noext");
    EXPECT_EQ(names(u"C:\\*.*"),
              (std::vector<std::string>{".", "..", "noext", "page.HTM", "page.txt"}));
    EXPECT_EQ(names(u"C:\\*.htm"), (std::vector<std::string>{"page.HTM"}));
    EXPECT_EQ(names(u"C:\\pag?.t*"), (std::vector<std::string>{"page.txt"}));
}

// A missing folder, a file used as a folder, an unmapped drive and a pattern with no drive each
// give no result at all, not an empty list.
TEST_F(FileSearch, AFolderThatCannotBeSearchedHasNoHandle) {
    file("plain.txt");
    for (const char16_t* pattern : {u"C:\\missing\\*.*", u"C:\\plain.txt\\*.*", u"Q:\\*.*", u"*.*"})
        EXPECT_FALSE(FindFiles(pattern).has_value()) << toUtf8(pattern);
}

// A backslash inside a native name, or bytes that are not valid UTF-8, cannot become a Windows
// name. Only the valid UTF-8 name is listed.
TEST_F(FileSearch, NamesAWindowsPathCannotCarryAreLeftOut) {
    file("back\\slash.txt");
    file("bad\xff.txt");
    file("caf\xc3\xa9.txt");
    EXPECT_EQ(names(u"C:\\*.*"), (std::vector<std::string>{".", "..", "caf\xc3\xa9.txt"}));
}

} // namespace
} // namespace zova::win32

#include "Platform/Forms/PickedPath.h"
#include "Platform/Win32/DriveMap.h"

#include "tests/ScopedVariable.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace zova;
using namespace zova::forms;

namespace {

// What a picker shows can be typed back into it: a drive path, a path on the shown folder's
// drive written with backslashes, or a path of the file system.
TEST(PickedPath, TakesWhatAPickerShows) {
    zova::testing::ScratchFolder drive("picked-path");
    std::filesystem::create_directories(drive.path() / "Site" / "sub");
    std::ofstream(drive.path() / "Site" / "sub" / "page.inc") << "x";
    win32::mapDrive(u'W', drive.path());
    const auto shown = drive.path() / "Site"; // the folder the picker shows
    struct Row {
        const char16_t* typed;
        const char16_t* drivePath;
        std::filesystem::path native;
    };
    const Row rows[] = {
        {u"W:\\Site\\sub\\page.inc", u"W:\\Site\\sub\\page.inc", "Site/sub/page.inc"},
        {u"w:\\site\\SUB", u"w:\\site\\SUB", "Site/sub"},                    // names without case
        {u"sub\\page.inc", u"W:\\Site\\sub\\page.inc", "Site/sub/page.inc"}, // from the folder
        {u"sub\\new.inc", u"W:\\Site\\sub\\new.inc", "Site/sub/new.inc"},    // a new file
        {u"sub\\..\\sub\\", u"W:\\Site\\sub\\", "Site/sub/"},
        {u"..\\Site", u"W:\\Site", "Site"},
        {u"\\Site\\sub", u"W:\\Site\\sub", "Site/sub"}, // from the drive's root
        {u"sub/page.inc", u"W:\\Site\\sub\\page.inc", "Site/sub/page.inc"},
        {u"page.txt", u"W:\\Site\\page.txt", "Site/page.txt"},
    };
    for (const auto& r : rows) {
        auto picked = pickedPath(r.typed, shown);
        EXPECT_EQ(picked.drivePath, std::optional<String>(r.drivePath)) << toUtf8(r.typed);
        EXPECT_EQ(picked.native, std::optional(drive.path() / r.native)) << toUtf8(r.typed);
    }
    // A drive that is not mapped, and backslashes in a folder that no drive holds.
    EXPECT_EQ(pickedPath(u"Q:\\x", shown).drivePath, std::nullopt);
    zova::testing::ScopedVariable drives("ZOVA_DRIVES");
    drives.set(("W=" + (shown / "sub").string()).c_str());
    win32::resetDriveMap();
    auto outside = pickedPath(u"sub\\page.inc", drive.path());
    EXPECT_EQ(outside.drivePath, std::nullopt);
    EXPECT_EQ(outside.native, std::optional(drive.path() / "sub\\page.inc"));
    drives.set(nullptr);
    win32::resetDriveMap();
}

TEST(PickedPath, TellsAPathWrittenAsTheSystemShowsIt) {
    for (const char16_t* drive : {u"C:\\x", u"c:", u"sub\\page.inc", u"\\w"})
        EXPECT_TRUE(writtenAsDrivePath(drive)) << toUtf8(drive);
    for (const char16_t* native : {u"/tmp/x", u"sub/page.inc", u"page.inc", u""})
        EXPECT_FALSE(writtenAsDrivePath(native)) << toUtf8(native);
}

} // namespace

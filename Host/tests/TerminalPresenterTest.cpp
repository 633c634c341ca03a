// The terminal presenter's pickers: what a person types becomes the drive path that the
// system sees.
#include "Host/TerminalPresenter.h"

#include "Platform/Win32/DriveMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace zova::host {
namespace {

namespace fs = std::filesystem;

TEST(TerminalPresenter, APickedPathIsAFullDrivePath) {
    const fs::path here = fs::current_path();
    win32::mapDrive(u'W', here);
    const std::pair<const char*, const char16_t*> rows[] = {
        {"W:\\site\\a.htm", u"W:\\site\\a.htm"}, // a drive path as it stands
        {"W:site\\a.htm", u"W:\\site\\a.htm"},   // one on a drive's current folder
        {"site/a.htm", u"W:\\site\\a.htm"},      // a path of the file system
    };
    for (const auto& [typed, expected] : rows) {
        std::istringstream in(std::string(typed) + "\n");
        std::ostringstream out;
        TerminalPresenter terminal(in, out);
        EXPECT_EQ(terminal.pickFile({}), std::optional<String>(expected)) << typed;
    }
    std::istringstream in("Q:\\x\n\n");
    std::ostringstream out;
    TerminalPresenter terminal(in, out);
    EXPECT_EQ(terminal.pickFolder(u"", u""), std::nullopt);
    EXPECT_NE(out.str().find("no mapped drive holds Q:\\x"), std::string::npos) << out.str();
    win32::resetDriveMap();
}

} // namespace
} // namespace zova::host

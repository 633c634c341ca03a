// A rewrite whose renames fail while it puts things back: every version stays, and the
// error says where. The renames and links fail through the test program's stand-ins.
#include "Platform/Files/AtomicFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/tests/RenameStandIns.h"
#include "Platform/Files/tests/StandIns.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace zova::files {
namespace {

namespace fs = std::filesystem;
const auto bytes = zova::testing::bytesOf;

TEST(Rollback, AnOlderBackupThatCannotBePutBackIsNamedAndKept) {
    const zova::testing::ScratchFolder scratch{"rollback"};
    const fs::path folder = scratch.path();
    const fs::path backups = folder / "backups";
    fs::create_directories(backups);
    std::ofstream(folder / "page.htm") << "page";
    std::ofstream(backups / "page.bak") << "older";
    RewriteOptions options;
    options.backup = backups / "page.bak";
    // No second name can be made, so a copy of the page becomes the backup in the other
    // folder and the older backup is set aside; then the new file cannot take the page's
    // place, nor the older backup its own.
    zova::testing::linkFails = EPERM;
    zova::testing::renameFails = [](std::string_view from, std::string_view to) {
        return to == "page.htm" || from.ends_with(".old") ? EIO : 0;
    };
    std::string said;
    try {
        rewriteFile(folder / "page.htm", "new", options);
    } catch (const AutomationError& e) {
        said = toUtf8(e.description());
    }
    zova::testing::restoreRenamesAndLinks();
    EXPECT_NE(said.find("page.htm was not replaced, and the older backup " +
                        (backups / "page.bak").string() + " stays beside it as .page.bak."),
              std::string::npos)
        << said;
    EXPECT_EQ(bytes(folder / "page.htm"), "page");
    auto aside = [&] {
        for (const auto& e : fs::directory_iterator(backups))
            if (e.path().filename().string().starts_with(".page.bak."))
                return e.path();
        return fs::path();
    };
    ASSERT_FALSE(aside().empty());
    EXPECT_EQ(bytes(aside()), "older");
    EXPECT_NE(said.find(aside().filename().string()), std::string::npos) << said;
    // The next rewrite leaves it where it is.
    rewriteFile(folder / "page.htm", "new", options);
    EXPECT_EQ(bytes(aside()), "older");
}

} // namespace
} // namespace zova::files

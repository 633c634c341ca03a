// A rewrite whose renames fail while it puts things back: every version stays, and the
// error says where. The test program stands in for the C library's renameat and linkat,
// which the platform library calls, to make the chosen ones fail.
#include "Platform/Files/AtomicFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/tests/StandIns.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using zova::testing::next;

// While set, linkat fails, and so does a renameat whose source's name ends in one of these.
bool failing = false;
std::vector<std::string> failedSources;

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

} // namespace

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (failing && std::any_of(failedSources.begin(), failedSources.end(),
                               [from](const std::string& e) { return endsWith(from, e); })) {
        errno = EIO;
        return -1;
    }
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (failing) {
        errno = EPERM;
        return -1;
    }
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

namespace zova::files {
namespace {

namespace fs = std::filesystem;
const auto bytes = zova::testing::bytesOf;

TEST(Rollback, AnOlderBackupThatCannotBePutBackIsNamedAndKept) {
    const zova::testing::ScratchFolder scratch{"rollback"};
    const fs::path folder = scratch.path();
    std::ofstream(folder / "page.htm") << "page";
    std::ofstream(folder / "page.bak") << "older";
    RewriteOptions options;
    options.backup = folder / "page.bak";
    // No second name can be made, so the page itself becomes the backup and the older
    // backup is set aside; then the new file cannot take the page's place, nor the older
    // backup its own.
    failing = true;
    failedSources = {".tmp", ".old"};
    std::string said;
    try {
        rewriteFile(folder / "page.htm", "new", options);
    } catch (const AutomationError& e) {
        said = toUtf8(e.description());
    }
    failing = false;
    EXPECT_NE(said.find("page.htm was not replaced, and the older backup " +
                        (folder / "page.bak").string() + " stays beside it as .page.bak."),
              std::string::npos)
        << said;
    EXPECT_EQ(bytes(folder / "page.htm"), "page");
    auto aside = [&] {
        for (const auto& e : fs::directory_iterator(folder))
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

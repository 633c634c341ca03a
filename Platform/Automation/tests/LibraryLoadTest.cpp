// The library that is loaded is the file that was checked, whatever lies at its path by the
// time the loader opens it. The test program stands in for the C library's dlopen, which
// the platform library calls, to put another library in place of the checked one just then.
#include "Platform/Automation/ClassRegistry.h"
#include "tests/ScopedVariable.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace {

// While set, the file `replacement` is renamed over `replaced` as the next library loads.
std::filesystem::path replacement, replaced;

} // namespace

extern "C" void* dlopen(const char* file, int mode) {
    if (!replacement.empty()) {
        std::rename(replacement.c_str(), replaced.c_str());
        replacement.clear();
    }
    static const auto real =
        reinterpret_cast<void* (*)(const char*, int)>(::dlsym(RTLD_NEXT, "dlopen"));
    return real(file, mode);
}

namespace zova {
namespace {

namespace fs = std::filesystem;

void writePlainly(const fs::path& file, std::string_view text) {
    std::ofstream(file) << text;
}

TEST(LibraryLoad, TheLibraryCheckedIsTheLibraryLoadedThoughAnotherTakesItsPlace) {
    zova::testing::ScratchFolder home("library-load");
    zova::testing::ScopedVariable dataHome("XDG_DATA_HOME");
    dataHome.set(home.path().c_str());
    setClassEntryWriter(&writePlainly);
    const fs::path checked = home / "ZoTest.so";
    fs::copy_file(ZOVA_TEST_LIBRARY, checked);
    // Another build's deliverable: loaded, it would be refused for its key.
    fs::copy_file(ZOVA_FAKE_DELIVERABLE, home / "other.so");
    writeClassEntry({"ZovaTest.ZoTest", "{5A0E7E57-0000-4000-8000-000000000001}", checked.string(),
                     "", "Apartment", 0});
    replacement = home / "other.so";
    replaced = checked;
    try {
        EXPECT_TRUE(createControl("ZovaTest.ZoTest"));
    } catch (const AutomationError& e) {
        ADD_FAILURE() << toUtf8(e.description());
    }
    EXPECT_TRUE(replacement.empty()) << "nothing was loaded";
    EXPECT_FALSE(fs::exists(home / "other.so")) << "the other library did not take the place";
    replacement.clear();
}

} // namespace
} // namespace zova

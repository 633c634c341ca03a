// The user's folders: the home folder from the password database when HOME gives none, and
// XDG variables that are not absolute paths ignored.
#include "Platform/Automation/UserFolders.h"
#include "tests/ScopedVariable.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <string>
#include <unistd.h>

namespace zova {
namespace {

namespace fs = std::filesystem;

using Variable = testing::ScopedVariable;

// The expected homes are built from the password database's entry for this process's user, so the
// test cannot run without an absolute one there.
TEST(UserFolders, TheHomeAndTheXdgFoldersAreAbsoluteAndTheUsersOwn) {
    const struct passwd* user = ::getpwuid(::getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/')
        GTEST_SKIP() << "this user has no home in the password database";
    const fs::path passwordHome = user->pw_dir;
    // Each Variable stands for one environment variable, and set(nullptr) leaves it unset, as the
    // "unset" label in the messages shows.
    const Variable home("HOME"), data("XDG_DATA_HOME"), config("XDG_CONFIG_HOME");
    data.set(nullptr);
    config.set(nullptr);
    // An unset, empty or relative HOME is passed over for the password database's home, and both
    // XDG defaults are built under that home.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        home.set(unusable);
        EXPECT_EQ(homeFolder(), passwordHome) << (unusable ? unusable : "unset");
        EXPECT_EQ(dataHome(), passwordHome / ".local/share");
        EXPECT_EQ(configHome(), passwordHome / ".config");
    }
    home.set("/home/given");
    // XDG values that are empty or not absolute are ignored, "~/data" included, whose tilde is not
    // expanded, and the defaults under HOME are used.
    for (const char* relative : {"", "data", "./data", "~/data"}) {
        data.set(relative);
        config.set(relative);
        EXPECT_EQ(dataHome(), fs::path("/home/given/.local/share")) << relative;
        EXPECT_EQ(configHome(), fs::path("/home/given/.config")) << relative;
    }
    // Absolute XDG values are used exactly as given, without HOME.
    data.set("/srv/data");
    config.set("/srv/config");
    EXPECT_EQ(dataHome(), fs::path("/srv/data"));
    EXPECT_EQ(configHome(), fs::path("/srv/config"));
}

} // namespace
} // namespace zova

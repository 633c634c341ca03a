// A temporary folder mapped as drive C:, with helpers to lay out folders and files; and
// the scripted author of the dialogs' tests.
#pragma once

#include "Modules/Common/ControlSettings.h"
#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Win32/DriveMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zova::linkmoor::fixtures {

class FolderFixture {
public:
    FolderFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zova-linkmoor-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        win32::mapDrive(u'C', root_);
    }
    ~FolderFixture() {
        win32::resetDriveMap();
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root_, ec);
    }
    FolderFixture(const FolderFixture&) = delete;
    FolderFixture& operator=(const FolderFixture&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Lets every user reach the folder, for a check run as another user.
    void openToAll() const {
        std::filesystem::permissions(
            root_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                       std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                       std::filesystem::perms::others_exec);
    }
    std::filesystem::path folder(const std::string& relative) const {
        auto p = root_ / relative;
        std::filesystem::create_directories(p);
        return p;
    }
    std::filesystem::path file(const std::string& relative, const std::string& bytes = "x") const {
        auto p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << bytes;
        return p;
    }

private:
    std::filesystem::path root_;
};

// Runs `check` in a forked child that first drops to the unprivileged user 65534 when it
// runs as root, so that modes refuse access as they do to a user; the test fails unless
// the check returns true.
template <class Check> void runAsNobody(Check check) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        bool dropped = ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 &&
                                            ::setuid(65534) == 0);
        std::_Exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A dialog test: a folder as C:, a scripted author whose lines are kept, the dialogs'
// font and language, and fresh settings of the deliverable.
struct DialogTest : ::testing::Test {
    FolderFixture fx;
    std::vector<std::string> lines;
    std::vector<std::string> failures;
    forms::ScriptedPresenter p{{[this](const std::string& l) { lines.push_back(l); }, nullptr}};
    forms::PresenterScope scope{p};
    DialogSettings settings{u"Tahoma", 2};

    DialogTest() {
        p.setFailureHook([this](const std::string& f) { failures.push_back(f); });
        setDialogSettingsSource([this] { return settings; });
        controlSettings() = ControlSettings{};
        outside::moduleSharedTexts().setLanguage(2); // as other tests may have left it
    }
    ~DialogTest() override {
        p.check();
        EXPECT_TRUE(failures.empty()) << failures.front();
        setDialogSettingsSource(nullptr);
        controlSettings() = ControlSettings{};
    }
};

} // namespace zova::linkmoor::fixtures

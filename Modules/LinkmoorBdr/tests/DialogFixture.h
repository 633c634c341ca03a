// A temporary folder mapped as drive C:, with helpers to lay out folders and files; and
// the scripted author of the dialogs' tests.
#pragma once

#include "Modules/Common/ControlSettings.h"
#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zova::linkmoor::fixtures {

class FolderFixture {
public:
    FolderFixture() { win32::mapDrive(u'C', root_); }
    ~FolderFixture() { win32::resetDriveMap(); }
    FolderFixture(const FolderFixture&) = delete;
    FolderFixture& operator=(const FolderFixture&) = delete;

    const std::filesystem::path& root() const { return root_.path(); }
    // Lets every user reach the folder, for a check run as another user.
    void openToAll() const {
        std::filesystem::permissions(root_.path(), std::filesystem::perms::owner_all |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::group_exec |
                                                       std::filesystem::perms::others_read |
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
    zova::testing::ScratchFolder root_{"linkmoor"};
};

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

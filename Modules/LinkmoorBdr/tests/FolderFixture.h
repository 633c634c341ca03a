// A temporary folder mapped as drive C:, with helpers to lay out folders and files.
#pragma once

#include "Platform/Win32/DriveMap.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

} // namespace zova::linkmoor::fixtures

// The folder that `zova shots` draws into: walked once (see walkTo), its missing folders
// made on the way, then held open, so that every picture is written in that folder through
// its descriptor and a link put on the path meanwhile leads no picture elsewhere.
#pragma once

#include "Platform/Files/FolderWalk.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zova::host {

class PictureFolder {
public:
    // The folder at `path`, made with the folders above it that are missing, each in the
    // folder the walk reached. A symbolic link that the protected-links rule refuses is
    // not followed, and nothing is made past it. None, with the reason, when it cannot be
    // had.
    static std::optional<PictureFolder> open(const std::filesystem::path& path, std::string& why);

    // Writes the PNG image as FORM.png in the folder, whole or not at all, replacing a
    // picture there (see rewriteFile); false with the reason, which names the file as the
    // folder's path was given.
    bool write(const std::string& form, std::string_view png, std::string& why) const;

private:
    PictureFolder(std::filesystem::path shown, files::ReachedName folder)
        : shown_(std::move(shown)), folder_(std::move(folder)) {}

    std::filesystem::path shown_; // as the person gave it, for messages
    files::ReachedName folder_;   // "." in the folder itself
};

} // namespace zova::host

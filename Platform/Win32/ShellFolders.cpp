// Shell folders on Linux: the XDG user directories ($XDG_CONFIG_HOME/user-dirs.dirs), the
// autostart folder of $XDG_CONFIG_HOME and folders of the per-user data directory
// ($XDG_DATA_HOME). A folder that is named from the home folder is unknown to a user
// without one.
#include "SystemFacts.h"

#include "../Automation/SmallFile.h"
#include "../Automation/UserFolders.h"
#include "DriveMap.h"

#include <sstream>

namespace zova::win32 {

namespace {

using Folder = std::optional<std::filesystem::path>;

// The folder that user-dirs.dirs names under `key` ("XDG_DESKTOP_DIR"), written either
// "$HOME/Desktop" or as an absolute path. A folder set to the home folder itself means
// the user turned it off; an unconfigured desktop is "$HOME/Desktop". The list is read
// only when it is a small regular file: a FIFO or a device in its place is left out.
Folder userDir(const std::string& key) {
    const Folder home = knownHomeFolder();
    const Folder config = knownConfigHome();
    const auto text = config
                          ? readSmallFile(*config / "user-dirs.dirs", "the user directories' list")
                          : std::nullopt;
    std::istringstream in(text.value_or(std::string()));
    Folder found;
    bool configured = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key + "="))
            continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::filesystem::path path;
        if (value.starts_with("$HOME")) {
            configured = true;
            if (!home) {
                found.reset();
                continue;
            }
            path = home->string() + value.substr(5);
        } else if (value.starts_with("/")) {
            path = value;
        } else {
            continue;
        }
        // "$HOME/Desktop/" names the folder "$HOME/Desktop", closing "/" or not.
        path = path.lexically_normal();
        if (!path.has_filename() && path != path.root_path())
            path = path.parent_path();
        configured = true;
        if (home && (path / "").lexically_normal() == (*home / "").lexically_normal())
            found.reset();
        else
            found = path;
    }
    if (!configured && key == "XDG_DESKTOP_DIR" && home)
        found = *home / "Desktop";
    return found;
}

// `folder` / `name`, or none when the folder is unknown.
Folder under(const Folder& folder, const char* name) {
    return folder ? Folder(*folder / name) : std::nullopt;
}

Folder nativeFolder(int32_t csidl) {
    switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        return userDir("XDG_DESKTOP_DIR");
    case CSIDL_PERSONAL:
        return userDir("XDG_DOCUMENTS_DIR");
    case CSIDL_TEMPLATES:
        return userDir("XDG_TEMPLATES_DIR");
    case CSIDL_STARTUP:
        return under(knownConfigHome(), "autostart");
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU:
        return under(knownDataHome(), "applications");
    case CSIDL_FONTS:
        return under(knownDataHome(), "fonts");
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<String> SystemFacts::specialFolder(int32_t csidl) const {
    auto folder = nativeFolder(csidl);
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec))
        return std::nullopt;
    return toWindowsPath(*folder);
}

} // namespace zova::win32

// Shell folders on Linux: the XDG user directories ($XDG_CONFIG_HOME/user-dirs.dirs), the
// autostart folder of $XDG_CONFIG_HOME and folders of the per-user data directory
// ($XDG_DATA_HOME).
#include "SystemFacts.h"

#include "../Automation/ClassRegistry.h"
#include "DriveMap.h"

#include <fstream>

namespace zova::win32 {

namespace {

// The folder that user-dirs.dirs names under `key` ("XDG_DESKTOP_DIR"), written either
// "$HOME/Desktop" or as an absolute path. A folder set to the home folder itself means
// the user turned it off; an unconfigured desktop is "$HOME/Desktop".
std::optional<std::filesystem::path> userDir(const std::string& key) {
    std::ifstream in(configHome() / "user-dirs.dirs");
    std::optional<std::filesystem::path> found;
    bool configured = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key + "="))
            continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::filesystem::path path;
        if (value.starts_with("$HOME"))
            path = homeFolder().string() + value.substr(5);
        else if (value.starts_with("/"))
            path = value;
        else
            continue;
        // "$HOME/Desktop/" names the folder "$HOME/Desktop", closing "/" or not.
        path = path.lexically_normal();
        if (!path.has_filename() && path != path.root_path())
            path = path.parent_path();
        configured = true;
        if ((path / "").lexically_normal() == (homeFolder() / "").lexically_normal())
            found.reset();
        else
            found = path;
    }
    if (!configured && key == "XDG_DESKTOP_DIR")
        found = homeFolder() / "Desktop";
    return found;
}

std::optional<std::filesystem::path> nativeFolder(int32_t csidl) {
    switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        return userDir("XDG_DESKTOP_DIR");
    case CSIDL_PERSONAL:
        return userDir("XDG_DOCUMENTS_DIR");
    case CSIDL_TEMPLATES:
        return userDir("XDG_TEMPLATES_DIR");
    case CSIDL_STARTUP:
        return configHome() / "autostart";
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU:
        return dataHome() / "applications";
    case CSIDL_FONTS:
        return dataHome() / "fonts";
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

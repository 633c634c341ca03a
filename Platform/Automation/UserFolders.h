// The user's own folders: the home folder and the XDG base directories under it, where the
// class registry and the settings live.
#pragma once

#include <filesystem>
#include <optional>

namespace zova {

// $HOME when it is an absolute path, else the home folder that the password database gives
// the user. With neither, throws AutomationError 76 with a text that says so: the system
// then has no folder of the user's own, and never takes one that others may make first.
std::filesystem::path homeFolder();

// $XDG_DATA_HOME, or ~/.local/share; $XDG_CONFIG_HOME, or ~/.config. A variable that is
// not an absolute path is ignored, as the XDG base directory rules say. Throw as homeFolder
// when they need the home folder and there is none.
std::filesystem::path dataHome();
std::filesystem::path configHome();

// The same three, none where there is no home folder to take them from: for what may be
// unknown without a home (the user directories of the system facts).
std::optional<std::filesystem::path> knownHomeFolder();
std::optional<std::filesystem::path> knownDataHome();
std::optional<std::filesystem::path> knownConfigHome();

} // namespace zova

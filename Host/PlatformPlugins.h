// Qt's platform plugins, looked for where Qt looks for them when the windows start: a
// display whose plugin is in none of these folders cannot be opened.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zova::host {

// The folder of plugins that the Qt the windows were built with takes its plugins from;
// empty where the host was built without Qt.
std::filesystem::path builtInQtPlugins();

// The entries of a list Qt reads from its environment (QT_PLUGIN_PATH's, separated by ':',
// QT_QPA_PLATFORM's by ';'), the empty ones left out.
std::vector<std::string_view> qtListEntries(std::string_view list, char separator);

// Where Qt looks for a platform plugin: the folder QT_QPA_PLATFORM_PLUGIN_PATH names, then
// platforms/ in each folder of QT_PLUGIN_PATH and in `qtPlugins`.
std::vector<std::filesystem::path> platformPluginFolders(const std::filesystem::path& qtPlugins);

// Empty when one of `folders` holds a plugin whose file name is `stem`, anything, ".so";
// else "Qt's platform plugin for it (STEM*.so) is not in FOLDER or FOLDER".
std::string whyNoPlatformPlugin(std::string_view stem,
                                const std::vector<std::filesystem::path>& folders);

} // namespace zova::host

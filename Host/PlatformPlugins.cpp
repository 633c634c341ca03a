#include "PlatformPlugins.h"

#include <cstdlib>
#include <system_error>

namespace zova::host {

namespace fs = std::filesystem;

fs::path builtInQtPlugins() {
    return ZOVA_QT_PLUGINS;
}

std::vector<std::string_view> qtListEntries(std::string_view list, char separator) {
    std::vector<std::string_view> entries;
    while (!list.empty()) {
        const size_t end = list.find(separator);
        if (const std::string_view entry = list.substr(0, end); !entry.empty())
            entries.push_back(entry);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return entries;
}

std::vector<fs::path> platformPluginFolders(const fs::path& qtPlugins) {
    std::vector<fs::path> folders;
    if (const char* direct = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"); direct && *direct)
        folders.emplace_back(direct);
    if (const char* paths = std::getenv("QT_PLUGIN_PATH"))
        for (const std::string_view folder : qtListEntries(paths, ':'))
            folders.push_back(fs::path(folder) / "platforms");
    if (!qtPlugins.empty())
        folders.push_back(qtPlugins / "platforms");
    return folders;
}

std::string whyNoPlatformPlugin(std::string_view stem, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.starts_with(stem) && name.ends_with(".so") && it->is_regular_file(ec))
                return {};
        }
    }
    std::string why = "Qt's platform plugin for it (" + std::string(stem) + "*.so) is not in ";
    if (folders.empty())
        return why + "any folder: none is known";
    for (size_t i = 0; i < folders.size(); ++i)
        why += (i == 0 ? "" : i + 1 == folders.size() ? " or " : ", ") + folders[i].string();
    return why;
}

} // namespace zova::host

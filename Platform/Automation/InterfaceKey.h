// The key of the interface between the host (with the platform library) and the libraries it
// loads, the deliverables and the windows' library: they pass each other the classes of the
// platform's layers and the standard types. Made by the build, not installed: it includes the
// hash of those layers' headers (cmake/GuiInterfaceKey.cmake), and each side compiles it in.
#pragma once

#include "Strings.h"

#include "GuiInterfaceHash.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zova {

// The hash of the headers and the layout of the standard types passed across.
inline std::string interfaceKey() {
    return "zova-interface " + std::string(forms::guiInterfaceHash) + " " +
           std::to_string(sizeof(std::string)) + "." + std::to_string(sizeof(String)) + "." +
           std::to_string(sizeof(std::filesystem::path)) + "." +
           std::to_string(sizeof(std::set<std::string>)) + "." +
           std::to_string(sizeof(std::vector<int>)) + "." + std::to_string(sizeof(void*));
}

// Why a library whose key is `found` (none where it has none) was built for another zova:
// "was built for another zova (interface "FOUND", this zova's "KEY")"; or none.
inline std::optional<std::string> whyBuiltForAnother(const char* found) {
    const std::string wanted = interfaceKey();
    if (found && found == wanted)
        return std::nullopt;
    return std::string("was built for another zova (interface \"") + (found ? found : "none") +
           "\", this zova's \"" + wanted + "\")";
}

} // namespace zova

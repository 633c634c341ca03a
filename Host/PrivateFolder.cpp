#include "PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace zova::host {

PrivateFolder::PrivateFolder(std::string_view prefix) {
    std::error_code ec;
    auto temporary = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error_ = ec.value();
        return;
    }
    std::string pattern = (temporary / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
    else
        error_ = errno;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ec);
}

} // namespace zova::host

// A folder of the process's own in the temporary folder: made with a name no one can
// guess and a mode that lets only its owner in, removed with everything in it when the
// object goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace zova::host {

class PrivateFolder {
public:
    // Named `prefix` and six random characters; empty when it could not be made.
    explicit PrivateFolder(std::string_view prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Why it could not be made (an errno).
    int error() const { return error_; }

private:
    std::filesystem::path path_;
    int error_ = 0;
};

} // namespace zova::host

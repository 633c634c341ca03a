// A folder of a test's or a benchmark's own: made fresh and empty under the temporary
// folder (or another one given) with a name no other run shares, and removed with all
// that is in it when the object goes, whatever modes the test left on the folders inside
// and however deep they go.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zova::testing {

class ScratchFolder {
public:
    // The folder "zova-<name>-XXXXXX" under `under` (the temporary folder when empty).
    explicit ScratchFolder(std::string_view name, const std::filesystem::path& under = {}) {
        const std::filesystem::path base =
            under.empty() ? std::filesystem::temp_directory_path() : under;
        std::string pattern = (base / ("zova-" + std::string(name) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
        if (ec && fs::exists(fs::symlink_status(path_, ec))) {
            // Folders the test closed to its own user, or a tree deeper than the library
            // removes: the tools, which open one folder at a time.
            run({"chmod", "-R", "u+rwx", "--", path_.c_str()});
            run({"rm", "-rf", "--", path_.c_str()});
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

private:
    static void run(std::initializer_list<const char*> words) {
        std::vector<std::string> kept(words.begin(), words.end());
        std::vector<char*> argv;
        for (std::string& word : kept)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
            ::waitpid(pid, &status, 0);
    }

    std::filesystem::path path_;
};

} // namespace zova::testing

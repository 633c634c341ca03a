#include "SmallFile.h"

#include "Descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace zova {

namespace {

constexpr off_t sizeLimit = 64 * 1024;

void leaveOut(std::string_view what, const std::filesystem::path& file, const std::string& why) {
    sayLeftOut(what, file, why);
}

// Whether the status is a regular file's of at most sizeLimit bytes; says why not.
bool readable(std::string_view what, const std::filesystem::path& file, const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        return false;
    if (!S_ISREG(st.st_mode)) {
        leaveOut(what, file, "it is not a regular file");
        return false;
    }
    if (st.st_size > sizeLimit) {
        leaveOut(what, file, "it is larger than 64 KiB");
        return false;
    }
    return true;
}

} // namespace

void sayLeftOut(std::string_view what, const std::filesystem::path& file, const std::string& why) {
    static std::mutex lock;
    static std::set<std::filesystem::path> said;
    std::lock_guard held(lock);
    if (said.insert(file).second)
        std::cerr << "zova: " << what << " " << file.string() << " is left out: " << why << "\n";
}

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::string_view what) {
    return readSmallFileAt(AT_FDCWD, file.string(), file, what, {});
}

std::optional<std::string> readSmallFileAt(int folder, const std::string& name,
                                           const std::filesystem::path& file, std::string_view what,
                                           const SmallFileCheck& check) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, 0) != 0 || !readable(what, file, st))
        return std::nullopt;
    const Descriptor open(
        ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (open.get() < 0 || ::fstat(open.get(), &st) != 0 || !readable(what, file, st))
        return std::nullopt;
    if (auto why = check ? check(open.get()) : std::nullopt) {
        leaveOut(what, file, *why);
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(sizeLimit) + 1, '\0');
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(open.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    if (filled > static_cast<size_t>(sizeLimit)) {
        leaveOut(what, file, "it is larger than 64 KiB");
        return std::nullopt;
    }
    text.resize(filled);
    return text;
}

} // namespace zova

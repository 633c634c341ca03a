#include "SmallFile.h"

#include "Descriptor.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace zova {

namespace {

void leaveOut(std::string_view what, const std::filesystem::path& file, const std::string& why) {
    sayLeftOut(what, file, why);
}

// "64 KiB", "16 MiB".
std::string sizeText(off_t bytes) {
    constexpr off_t kib = 1024, mib = 1024 * kib;
    return bytes % mib == 0 ? std::to_string(bytes / mib) + " MiB"
                            : std::to_string(bytes / kib) + " KiB";
}

// Whether the status is a regular file's of at most `limit` bytes; says why not.
bool readable(std::string_view what, const std::filesystem::path& file, const struct stat& st,
              off_t limit) {
    if (S_ISDIR(st.st_mode))
        return false;
    if (!S_ISREG(st.st_mode)) {
        leaveOut(what, file, "it is not a regular file");
        return false;
    }
    if (st.st_size > limit) {
        leaveOut(what, file, "it is larger than " + sizeText(limit));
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

namespace {

std::optional<std::string> readFileAt(int folder, const std::string& name,
                                      const std::filesystem::path& file, std::string_view what,
                                      const SmallFileCheck& check, off_t limit) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, 0) != 0 || !readable(what, file, st, limit))
        return std::nullopt;
    const Descriptor open(
        ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (open.get() < 0 || ::fstat(open.get(), &st) != 0 || !readable(what, file, st, limit))
        return std::nullopt;
    if (auto why = check ? check(open.get()) : std::nullopt) {
        leaveOut(what, file, *why);
        return std::nullopt;
    }
    // Up to a byte past the limit, to see a file that grew beyond it.
    std::string text;
    std::array<char, 16 * 1024> buffer{};
    while (text.size() <= static_cast<size_t>(limit)) {
        const ssize_t got = ::read(open.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        text.append(buffer.data(), static_cast<size_t>(got));
    }
    if (text.size() > static_cast<size_t>(limit)) {
        leaveOut(what, file, "it is larger than " + sizeText(limit));
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::string_view what,
                                         off_t limit) {
    return readFileAt(AT_FDCWD, file.string(), file, what, {}, limit);
}

std::optional<std::string> readSmallFileAt(int folder, const std::string& name,
                                           const std::filesystem::path& file, std::string_view what,
                                           const SmallFileCheck& check) {
    return readFileAt(folder, name, file, what, check, smallFileLimit);
}

} // namespace zova

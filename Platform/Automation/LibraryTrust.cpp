#include "LibraryTrust.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zova {

namespace {

// Why the file or folder at `path` could be changed by others than the user and root.
std::optional<std::string> whyOthersMayChange(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
        return std::nullopt; // a link's own mode means nothing; where it leads is checked
    if (st.st_uid != 0 && st.st_uid != ::geteuid())
        return path.string() + " belongs to another user";
    const bool sharedFolder = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
    if ((st.st_mode & S_IWOTH) && !sharedFolder)
        return path.string() + " may be written by all";
    if ((st.st_mode & S_IWGRP) && st.st_gid != 0 && st.st_gid != ::getegid() && !sharedFolder)
        return path.string() + " may be written by its group";
    return std::nullopt;
}

// The same for the path and every folder above it.
std::optional<std::string> whyOthersMayChangeTheWay(const std::filesystem::path& path) {
    std::filesystem::path way = path.root_path();
    if (auto why = whyOthersMayChange(way))
        return why;
    for (const auto& name : path.relative_path()) {
        way /= name;
        if (auto why = whyOthersMayChange(way))
            return why;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyLibraryIsUntrusted(const std::string& path) {
    const std::filesystem::path written(path);
    if (!written.is_absolute())
        return "is not named by an absolute path";
    auto why = whyOthersMayChangeTheWay(written.lexically_normal());
    std::error_code ec;
    if (const std::filesystem::path real = std::filesystem::canonical(written, ec); !why && !ec)
        why = whyOthersMayChangeTheWay(real);
    if (why)
        return "lies where others may write: " + *why;
    return std::nullopt;
}

} // namespace zova

#include "FolderWalk.h"

#include "../Automation/AutomationError.h"
#include "../Automation/Descriptor.h"
#include "../Automation/LinkRule.h"
#include "FileAccess.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace zova::files {

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows in one path.
constexpr int mostLinks = 40;

Descriptor openRoot(bool absolute) {
    return Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The target of the link open as `fd` (O_PATH, not followed); empty when it cannot be read.
std::string targetOf(int fd) {
    std::string target(256, '\0');
    while (true) {
        const ssize_t n = ::readlinkat(fd, "", target.data(), target.size());
        if (n < 0)
            return {};
        if (static_cast<size_t>(n) < target.size()) {
            target.resize(static_cast<size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

} // namespace

Walk walkTo(const fs::path& path, LastName last) {
    if (path.empty())
        return {std::nullopt, ENOENT, std::nullopt};
    // The names still to walk, the next one last.
    std::vector<std::string> ahead;
    auto walkLater = [&ahead](const fs::path& names) {
        std::vector<std::string> in;
        for (const fs::path& name : names)
            if (!name.empty() && name != "/")
                in.push_back(name.string());
        // A path that ends in a separator names a folder, never a file in it.
        if (!names.has_filename() && names.has_relative_path())
            in.emplace_back(".");
        ahead.insert(ahead.end(), in.rbegin(), in.rend());
    };
    walkLater(path);
    std::error_code ec;
    Descriptor folder = openRoot(path.is_absolute());
    fs::path folderPath = path.is_absolute() ? fs::path("/") : fs::current_path(ec);
    if (folder.get() < 0 || ec)
        return {std::nullopt, folder.get() < 0 ? errno : ec.value(), std::nullopt};
    auto reach = [&](std::string name) {
        auto held = std::make_shared<const OpenFolder>(folder.release());
        return Walk{ReachedName{std::move(held), folderPath, std::move(name)}, 0, std::nullopt};
    };
    for (int links = 0;;) {
        if (ahead.empty()) // the root itself
            return {std::nullopt, EISDIR, std::nullopt};
        std::string name = std::move(ahead.back());
        ahead.pop_back();
        const bool isLast = ahead.empty();
        if (isLast && (last == LastName::Keep || name == "." || name == ".."))
            return reach(std::move(name));
        if (name == ".")
            continue;
        // The name itself, a link as a link: what is checked below is what is followed.
        Descriptor next(::openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (next.get() < 0 || ::fstat(next.get(), &st) != 0) {
            const int e = errno;
            if (isLast && e == ENOENT)
                return reach(std::move(name));
            return {std::nullopt, e, std::nullopt};
        }
        if (S_ISLNK(st.st_mode)) {
            struct stat within {};
            if (::fstat(folder.get(), &within) != 0)
                return {std::nullopt, errno, std::nullopt};
            if (!linkMayBeFollowed(st, within))
                return {std::nullopt, EACCES, folderPath / name};
            const std::string target = targetOf(next.get());
            if (++links > mostLinks || target.empty())
                return {std::nullopt, target.empty() ? ENOENT : ELOOP, std::nullopt};
            walkLater(target);
            if (fs::path(target).is_absolute()) {
                folder = openRoot(true);
                folderPath = "/";
                if (folder.get() < 0)
                    return {std::nullopt, errno, std::nullopt};
            }
            continue;
        }
        if (isLast)
            return reach(std::move(name));
        if (!S_ISDIR(st.st_mode))
            return {std::nullopt, ENOTDIR, std::nullopt};
        folder = std::move(next);
        // No link stands in the way, so ".." is the folder above.
        folderPath = name == ".." ? folderPath.parent_path() : folderPath / name;
    }
}

ReachedName reachOrThrow(const fs::path& path, StringView shownName, LastName last) {
    Walk walk = walkTo(path, last);
    if (!walk.reached)
        throwWalkFailure(walk, shownName);
    return std::move(*walk.reached);
}

void throwWalkFailure(const Walk& walk, StringView shownName) {
    if (walk.refused)
        throw fileError(walk.error,
                        String(shownName) + u" is reached through " +
                            fromUtf8(walk.refused->string()) +
                            u", a symbolic link of another user in a sticky folder that others "
                            u"may write, which is not followed");
    throwFileError(walk.error, shownName);
}

} // namespace zova::files

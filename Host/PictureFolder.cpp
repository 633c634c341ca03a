#include "PictureFolder.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace zova::host {

namespace fs = std::filesystem;

namespace {

// The folder itself, walked to: "." in it.
files::Walk walkToFolder(const fs::path& path) {
    return files::walkTo(path / ".");
}

// Why a walk to `path` failed: a refused link as the file layer says it, else the system's
// reason for a folder that cannot be made.
std::string walkFailure(const files::Walk& walk, const fs::path& path) {
    if (walk.refused) {
        try {
            files::throwWalkFailure(walk, fromUtf8(path.string()));
        } catch (const AutomationError& e) {
            return toUtf8(e.description());
        }
    }
    return "cannot make the folder " + path.string() + ": " + std::strerror(walk.error);
}

} // namespace

std::optional<PictureFolder> PictureFolder::open(const fs::path& path, std::string& why) {
    if (path.empty()) { // no folder: never the current one
        why = "cannot make the folder " + path.string() + ": " + std::strerror(EINVAL);
        return std::nullopt;
    }
    // Each folder on the way that is missing is made in the one above it, as walked.
    fs::path sofar;
    for (const fs::path& name : path) {
        sofar /= name;
        if (name.empty() || name == sofar.root_path())
            continue;
        files::Walk walk = walkToFolder(sofar);
        if (walk.reached || walk.error != ENOENT || walk.refused)
            continue; // an error is said below, for the whole path
        walk = files::walkTo(sofar, files::LastName::Keep);
        if (walk.reached && ::mkdirat(walk.reached->fd(), walk.reached->name.c_str(), 0777) != 0 &&
            errno != EEXIST) {
            why = "cannot make the folder " + path.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    files::Walk walk = walkToFolder(path);
    if (!walk.reached) {
        why = walkFailure(walk, path);
        return std::nullopt;
    }
    return PictureFolder(path, std::move(*walk.reached));
}

bool PictureFolder::write(const std::string& form, std::string_view png, std::string& why) const {
    const std::string name = form + ".png";
    files::RewriteOptions options;
    options.shownName = fromUtf8((shown_ / name).string());
    try {
        files::rewriteFile(folder_.beside(name), png, options);
        return true;
    } catch (const AutomationError& e) {
        why = toUtf8(e.description());
        return false;
    }
}

} // namespace zova::host

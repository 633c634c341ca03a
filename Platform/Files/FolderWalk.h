// Reaching a file by a path one name at a time, each folder opened from the one before it,
// with the kernel's protected-links rule applied to every symbolic link on the way, whether
// or not the kernel applies it. The walk ends in an open folder: what is then done with the
// file (read, created, written, linked, renamed) is done relative to that folder's
// descriptor, so that no link put on the path later leads it elsewhere.
#pragma once

#include "../Automation/Descriptor.h"
#include "../Automation/Strings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace zova::files {

// A folder held open (a descriptor that serves only as the base of *at() calls), closed
// with its last holder.
class OpenFolder {
public:
    explicit OpenFolder(int fd) : fd_(fd) {}
    int fd() const { return fd_.get(); }

private:
    Descriptor fd_;
};

// A name in a folder that a walk opened.
struct ReachedName {
    std::shared_ptr<const OpenFolder> folder;
    // The folder's path as the walk found it, links followed: for messages only, never
    // walked again.
    std::filesystem::path folderPath;
    std::string name;

    int fd() const { return folder->fd(); }
    std::filesystem::path path() const { return folderPath / name; }
    // Another name in the same folder.
    ReachedName beside(std::string other) const { return {folder, folderPath, std::move(other)}; }
};

// Whether the walk follows a symbolic link that is the path's last name (a file written
// through a link), or stops at it (a name that is replaced, never written through).
enum class LastName { Follow, Keep };

struct Walk {
    std::optional<ReachedName> reached;
    int error = 0; // the errno that stopped the walk: ENOENT or ENOTDIR for a folder on
                   // the way, ELOOP past 40 links, EACCES for a refused link
    std::optional<std::filesystem::path> refused; // that link, by the path it was met at
};

// Walks `path` from the root or the current folder. Every symbolic link met, a folder's or
// (with LastName::Follow) the last name's, is followed only when linkMayBeFollowed lets it
// (a chain of them, relative targets taken from the link's folder, ".." the folder above
// the one reached); the link checked is the link read. A missing last name is reached as
// it is (a link to a missing file reaches the missing target). A path that ends in a
// separator reaches ".": no file.
Walk walkTo(const std::filesystem::path& path, LastName last = LastName::Follow);

// The automation error of a walk that failed, for its errno (see throwFileError), naming the
// file as `shownName` gives it and, for a refused link, the link.
[[noreturn]] void throwWalkFailure(const Walk& walk, StringView shownName);
// walkTo, its failure thrown so.
ReachedName reachOrThrow(const std::filesystem::path& path, StringView shownName,
                         LastName last = LastName::Follow);

} // namespace zova::files

// A folder held open to walk down its hierarchy of sub-folders: each sub-folder is opened
// relative to its parent, its identity read from the open folder, and only entries that
// the file system does not already mark as folder or file (links, mostly) are stat'ed, so
// a walk reads each folder's entries once and never stats a plain file or folder. A walk
// need hold only the folder it is in: it goes down by name and back up by "..", so no
// depth meets the limit of open files or of a path's length.
#pragma once

#include "../Automation/Strings.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zova::win32 {

// What tells one folder from every other, however it is reached (links included).
struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderIdentity&) const = default;
};

struct FolderIdentityHash {
    size_t operator()(const FolderIdentity& id) const noexcept {
        return std::hash<ino_t>()(id.inode) * 31 + std::hash<dev_t>()(id.device);
    }
};

// One sub-folder as found: its Windows name, its name in the file system, and whether it
// is a link to a folder rather than the folder itself; for a link, the folder it led to.
struct SubFolder {
    String name;
    std::string native;
    bool link = false;
    FolderIdentity linked;
};

class OpenFolder {
public:
    // The folder at a Windows drive path; none when it cannot be opened (no such folder,
    // no access, not a folder, a drive that is not mapped).
    static std::optional<OpenFolder> open(StringView windowsPath);

    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    const FolderIdentity& identity() const { return identity_; }

    // The entries that are folders, links to folders included, hidden ones too, in the
    // order of the platform's search; "." and ".." and names that a Windows path cannot
    // carry are left out. Empty when the entries cannot be read. The search is closed
    // again before this returns.
    std::vector<SubFolder> subFolders() const;
    // A sub-folder as subFolders found it (a link followed); none when it cannot be opened.
    std::optional<OpenFolder> openSubFolder(const SubFolder& sub) const;
    // The folder above, when it is still the one with that identity (nothing moved the
    // folder meanwhile); none otherwise.
    std::optional<OpenFolder> openParent(const FolderIdentity& expected) const;
    // Whether the folder's entries can be opened and its parent reached from it (the
    // search permission; a folder that can only be read lists names and no more).
    bool searchable() const;
    // Whether the folder is on one of the kernel's virtual file systems (processes,
    // devices, control groups ...), whose hierarchies are no one's files.
    bool onVirtualFileSystem() const;

private:
    explicit OpenFolder(int fd);
    int fd_ = -1;
    FolderIdentity identity_;
};

} // namespace zova::win32

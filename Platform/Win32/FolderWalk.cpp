/*
 * Implements OpenFolder as an owned folder descriptor plus the device and inode that fstat reads
 * when it is built. open maps a Windows path through toNativePath, while openSubFolder and
 * openParent use openat relative to the held descriptor. openParent also compares the new folder's
 * identity with the expected one. subFolders reads the entries through a duplicate descriptor, and
 * searchable and onVirtualFileSystem query the descriptor itself.
 */
#include "FolderWalk.h"

#include "DriveMap.h"
#include "FileSearch.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <linux/magic.h>
#include <memory>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace zova::win32 {

namespace {

// O_DIRECTORY makes opening anything that is not a folder fail, and O_CLOEXEC keeps the descriptor
// out of child processes.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

} // namespace

// If fstat fails, the identity stays all zero.
OpenFolder::OpenFolder(int fd) : fd_(fd) {
    struct stat st {};
    if (::fstat(fd_, &st) == 0)
        identity_ = {st.st_dev, st.st_ino};
}

// The source is left holding -1, so its destructor closes nothing and exactly one object owns the
// descriptor.
OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), identity_(other.identity_) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    // Without this test, a self-move would close the descriptor it then keeps.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        identity_ = other.identity_;
    }
    return *this;
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<OpenFolder> OpenFolder::open(StringView windowsPath) {
    auto native = toNativePath(windowsPath);
    if (!native)
        return std::nullopt;
    int fd = ::open(native->c_str(), folderFlags);
    if (fd < 0)
        return std::nullopt;
    return OpenFolder(fd);
}

std::optional<OpenFolder> OpenFolder::openSubFolder(const SubFolder& sub) const {
    int fd = ::openat(fd_, sub.native.c_str(), folderFlags);
    if (fd < 0)
        return std::nullopt;
    return OpenFolder(fd);
}

std::optional<OpenFolder> OpenFolder::openParent(const FolderIdentity& expected) const {
    // ".." is taken from the descriptor, not from a path. The identity test refuses the parent
    // when the folder now sits under a different parent than expected.
    int fd = ::openat(fd_, "..", folderFlags);
    if (fd < 0)
        return std::nullopt;
    OpenFolder parent(fd);
    if (parent.identity() != expected)
        return std::nullopt;
    return parent;
}

bool OpenFolder::searchable() const {
    // X_OK on a folder is the search permission; AT_EACCESS checks it with the effective user and
    // group.
    return ::faccessat(fd_, ".", X_OK, AT_EACCESS) == 0;
}

bool OpenFolder::onVirtualFileSystem() const {
    struct statfs fs {};
    if (::fstatfs(fd_, &fs) != 0)
        return false;
    static constexpr unsigned long kinds[] = {
        PROC_SUPER_MAGIC, SYSFS_MAGIC,        DEBUGFS_MAGIC,      TRACEFS_MAGIC,
        SECURITYFS_MAGIC, SELINUX_MAGIC,      CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC,
        BPF_FS_MAGIC,     DEVPTS_SUPER_MAGIC, PSTOREFS_MAGIC,     EFIVARFS_MAGIC,
        BINFMTFS_MAGIC,   NSFS_MAGIC,         HUGETLBFS_MAGIC};
    // fs.f_type is compared with the magic numbers of linux/magic.h; when fstatfs fails, the
    // folder counts as not virtual.
    const auto kind = static_cast<unsigned long>(fs.f_type);
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

std::vector<SubFolder> OpenFolder::subFolders() const {
    std::vector<SubFolder> found;
    // fdopendir takes ownership of the descriptor it gets and closedir closes it, so a duplicate
    // keeps fd_ open. The duplicate is closed by hand only when fdopendir fails.
    int search = ::dup(fd_);
    if (search < 0)
        return found;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(search), ::closedir);
    if (!dir) {
        ::close(search);
        return found;
    }
    ::rewinddir(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view native = entry->d_name;
        if (native == "." || native == "..")
            continue;
        bool link = entry->d_type == DT_LNK;
        FolderIdentity linked;
        if (entry->d_type == DT_UNKNOWN) {
            // A file system that does not say: the entry itself first, then a link's target.
            struct stat st {};
            if (::fstatat(fd_, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            link = S_ISLNK(st.st_mode);
            if (!link && !S_ISDIR(st.st_mode))
                continue;
        } else if (entry->d_type != DT_DIR && !link) {
            continue;
        }
        if (link) {
            struct stat st {};
            // Flags 0 make fstatat follow the link. A broken link or a link to a non-folder is
            // skipped, and the target's device and inode become linked.
            if (::fstatat(fd_, entry->d_name, &st, 0) != 0 || !S_ISDIR(st.st_mode))
                continue;
            linked = {st.st_dev, st.st_ino};
        }
        // Names a Windows path cannot carry are dropped only after their type checks.
        if (auto name = windowsName(native))
            found.push_back({std::move(*name), std::string(native), link, linked});
    }
    std::sort(found.begin(), found.end(),
              [](const SubFolder& a, const SubFolder& b) { return searchOrder(a.name, b.name); });
    return found;
}

} // namespace zova::win32

// Drive kinds on Linux: the drive map gives the folder of a drive's root, the mount table
// the file system that holds it.
#include "SystemFacts.h"

#include "DriveMap.h"

#include <fstream>
#include <set>
#include <sstream>

namespace zova::win32 {

namespace {

struct Mount {
    std::string device;
    std::filesystem::path folder;
    std::string type;
};

// Mount table fields escape blanks and backslashes as octal ("\040").
std::string unescape(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        bool octal = field[i] == '\\' && i + 3 < field.size();
        for (size_t k = 1; octal && k <= 3; ++k)
            octal = field[i + k] >= '0' && field[i + k] <= '7';
        if (octal) {
            out.push_back(static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8)));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

// The mount that holds the folder: the last mounted one with the longest mount point.
std::optional<Mount> mountHolding(const std::filesystem::path& folder) {
    std::ifstream in("/proc/self/mounts");
    if (!in)
        in.open("/etc/mtab");
    std::optional<Mount> best;
    size_t bestDepth = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type))
            continue;
        std::filesystem::path point = unescape(mountPoint);
        auto rel = folder.lexically_relative(point);
        if (rel.empty() || *rel.begin() == "..")
            continue;
        size_t depth = static_cast<size_t>(std::distance(point.begin(), point.end()));
        if (!best || depth >= bestDepth) {
            best = Mount{unescape(device), point, type};
            bestDepth = depth;
        }
    }
    return best;
}

bool removableDevice(const std::string& device) {
    if (!device.starts_with("/dev/"))
        return false;
    std::error_code ec;
    auto block = std::filesystem::canonical(
        std::filesystem::path("/sys/class/block") / std::filesystem::path(device).filename(), ec);
    if (ec)
        return false;
    // A partition's flag is on its disk, one folder up.
    for (const auto& dir : {block, block.parent_path()}) {
        std::ifstream flag(dir / "removable");
        int value = 0;
        if (flag >> value)
            return value == 1;
    }
    return false;
}

uint32_t kindOf(const Mount& m) {
    static const std::set<std::string> ram{"tmpfs", "ramfs"};
    static const std::set<std::string> remote{
        "nfs",  "nfs4",  "cifs",   "smb3",       "smbfs",       "ncpfs",    "afs",
        "ceph", "sshfs", "davfs2", "fuse.sshfs", "fuse.davfs2", "glusterfs"};
    static const std::set<std::string> optical{"iso9660", "udf"};
    if (ram.contains(m.type))
        return DRIVE_RAMDISK;
    if (remote.contains(m.type))
        return DRIVE_REMOTE;
    if (optical.contains(m.type))
        return DRIVE_CDROM;
    if (removableDevice(m.device))
        return DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}

} // namespace

uint32_t SystemFacts::driveType(StringView root) const {
    if (root.size() < 2 || root[1] != u':')
        return DRIVE_NO_ROOT_DIR;
    auto folder = driveFolder(root[0]);
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec))
        return DRIVE_NO_ROOT_DIR;
    auto real = std::filesystem::canonical(*folder, ec);
    auto mount = mountHolding(ec ? *folder : real);
    return mount ? kindOf(*mount) : DRIVE_UNKNOWN;
}

} // namespace zova::win32

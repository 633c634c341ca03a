// Facts about the machine as the system's Win32 calls ask for them (directories, names,
// version, processors, memory, start mode, special folders, drive kinds, the screen),
// answered from Linux. One provider answers them all; tests install their own.
#pragma once

#include "../Automation/Strings.h"
#include "ScreenMetrics.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zova::win32 {

// Platform identifiers of the version record.
inline constexpr uint32_t VER_PLATFORM_WIN32s = 0;
inline constexpr uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr uint32_t VER_PLATFORM_WIN32_NT = 2;
// What this layer reports: a platform that is none of the three.
inline constexpr uint32_t VER_PLATFORM_LINUX = 3;

struct OsVersionInfo {
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
    uint32_t platformId = 0;
};

// Processor types of the system record.
inline constexpr uint32_t PROCESSOR_INTEL_386 = 386;
inline constexpr uint32_t PROCESSOR_INTEL_486 = 486;
inline constexpr uint32_t PROCESSOR_INTEL_PENTIUM = 586;
inline constexpr uint32_t PROCESSOR_MIPS_R4000 = 4000;
inline constexpr uint32_t PROCESSOR_ALPHA_21064 = 21064;
inline constexpr uint32_t PROCESSOR_AMD_X8664 = 8664;

struct SystemInfo {
    uint32_t numberOfProcessors = 0;
    uint32_t processorType = 0;
};

// Memory counts in bytes; the load is the whole percentage of physical memory in use.
struct MemoryStatus {
    uint32_t memoryLoad = 0;
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
    uint64_t totalVirtual = 0;
    uint64_t availVirtual = 0;
};

// Drive kinds.
inline constexpr uint32_t DRIVE_UNKNOWN = 0;
inline constexpr uint32_t DRIVE_NO_ROOT_DIR = 1;
inline constexpr uint32_t DRIVE_REMOVABLE = 2;
inline constexpr uint32_t DRIVE_FIXED = 3;
inline constexpr uint32_t DRIVE_REMOTE = 4;
inline constexpr uint32_t DRIVE_CDROM = 5;
inline constexpr uint32_t DRIVE_RAMDISK = 6;

// Shell folder identifiers.
inline constexpr int32_t CSIDL_DESKTOP = 0;
inline constexpr int32_t CSIDL_PROGRAMS = 2;
inline constexpr int32_t CSIDL_PERSONAL = 5;
inline constexpr int32_t CSIDL_FAVORITES = 6;
inline constexpr int32_t CSIDL_STARTUP = 7;
inline constexpr int32_t CSIDL_RECENT = 8;
inline constexpr int32_t CSIDL_SENDTO = 9;
inline constexpr int32_t CSIDL_STARTMENU = 11;
inline constexpr int32_t CSIDL_DESKTOPDIRECTORY = 16;
inline constexpr int32_t CSIDL_FONTS = 20;
inline constexpr int32_t CSIDL_TEMPLATES = 21;

// The Linux answers. Each member may be overridden by a test's provider.
class SystemFacts {
public:
    virtual ~SystemFacts() = default;

    // /usr, /usr/lib and the temporary folder ($TMPDIR or /tmp) as drive paths; the
    // temporary path ends in a backslash. Empty when no mapped drive holds the folder.
    virtual String windowsDirectory() const;
    virtual String systemDirectory() const;
    virtual String tempPath() const;
    // The host name and the login name of the effective user; none when unknown.
    virtual std::optional<String> computerName() const;
    virtual std::optional<String> userName() const;
    // The kernel release's numbers under VER_PLATFORM_LINUX; none when unknown.
    virtual std::optional<OsVersionInfo> version() const;
    // The online processor count and the machine's processor type.
    virtual SystemInfo systemInfo() const;
    // From /proc/meminfo: physical memory, and physical memory with the swap space as the
    // virtual memory.
    virtual MemoryStatus memoryStatus() const;
    // 0 normal, 1 fail-safe, 2 fail-safe with network.
    virtual int32_t cleanBoot() const;
    // The folder of a shell folder identifier as a drive path: the XDG user directories
    // and folders of the per-user data directory; none when the machine has no such
    // folder, or when it is named from the home folder and the user has none.
    virtual std::optional<String> specialFolder(int32_t csidl) const;
    // The kind of a drive's root ("C:\"), from the drive map and the mount table.
    virtual uint32_t driveType(StringView rootPath) const;
    // The thousands separator of the user's locale ("," when the locale has none).
    virtual String thousandsSeparator() const;
    // The primary screen, as the presenter shows it (see currentScreen).
    virtual ScreenMetrics screen() const;
};

// The provider in use.
const SystemFacts& systemFacts();
// Installs a provider; none restores the Linux answers.
void setSystemFacts(std::shared_ptr<const SystemFacts> provider);

} // namespace zova::win32

#include "SystemFacts.h"

#include "DriveMap.h"

#include <cstdlib>
#include <fstream>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace zova::win32 {

namespace {

// A folder as a drive path, without a trailing backslash unless it is a drive's root.
String drivePath(std::filesystem::path folder) {
    folder = folder.lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
        folder = folder.parent_path();
    return toWindowsPath(folder).value_or(String());
}

// The leading decimal numbers of a kernel release, "6.8.0-45-generic" -> 6, 8, 0.
std::vector<uint32_t> releaseNumbers(const std::string& release) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (out.size() < 3 && i < release.size() &&
           std::isdigit(static_cast<unsigned char>(release[i]))) {
        uint64_t n = 0;
        while (i < release.size() && std::isdigit(static_cast<unsigned char>(release[i]))) {
            n = std::min<uint64_t>(n * 10 + uint64_t(release[i] - '0'), UINT32_MAX);
            ++i;
        }
        out.push_back(static_cast<uint32_t>(n));
        if (i < release.size() && release[i] == '.')
            ++i;
        else
            break;
    }
    return out;
}

uint32_t processorTypeOf(const std::string& machine) {
    if (machine == "i386")
        return PROCESSOR_INTEL_386;
    if (machine == "i486")
        return PROCESSOR_INTEL_486;
    if (machine == "i586" || machine == "i686")
        return PROCESSOR_INTEL_PENTIUM;
    if (machine == "x86_64")
        return PROCESSOR_AMD_X8664;
    if (machine.starts_with("mips"))
        return PROCESSOR_MIPS_R4000;
    if (machine.starts_with("alpha"))
        return PROCESSOR_ALPHA_21064;
    return 0;
}

std::shared_ptr<const SystemFacts>& provider() {
    static std::shared_ptr<const SystemFacts> p = std::make_shared<SystemFacts>();
    return p;
}

} // namespace

String SystemFacts::windowsDirectory() const {
    return drivePath("/usr");
}

String SystemFacts::systemDirectory() const {
    return drivePath("/usr/lib");
}

String SystemFacts::tempPath() const {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path folder = (tmp && *tmp) ? tmp : "/tmp";
    String path = drivePath(folder);
    if (!path.empty() && path.back() != u'\\')
        path += u'\\';
    return path;
}

std::optional<String> SystemFacts::computerName() const {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return std::nullopt;
    return fromUtf8(name);
}

std::optional<String> SystemFacts::userName() const {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return fromUtf8(found->pw_name);
}

std::optional<OsVersionInfo> SystemFacts::version() const {
    utsname u{};
    if (uname(&u) != 0)
        return std::nullopt;
    auto n = releaseNumbers(u.release);
    n.resize(3, 0);
    return OsVersionInfo{n[0], n[1], n[2], VER_PLATFORM_LINUX};
}

SystemInfo SystemFacts::systemInfo() const {
    SystemInfo info;
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    info.numberOfProcessors = online > 0 ? uint32_t(online) : 1;
    utsname u{};
    if (uname(&u) == 0)
        info.processorType = processorTypeOf(u.machine);
    return info;
}

MemoryStatus SystemFacts::memoryStatus() const {
    std::ifstream in("/proc/meminfo");
    uint64_t total = 0, available = 0, free = 0, swapTotal = 0, swapFree = 0;
    bool haveAvailable = false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        uint64_t kb = 0;
        if (!(fields >> key >> kb))
            continue;
        if (key == "MemTotal:")
            total = kb;
        else if (key == "MemAvailable:")
            available = kb, haveAvailable = true;
        else if (key == "MemFree:")
            free = kb;
        else if (key == "SwapTotal:")
            swapTotal = kb;
        else if (key == "SwapFree:")
            swapFree = kb;
    }
    if (!haveAvailable)
        available = free;
    available = std::min(available, total);
    MemoryStatus m;
    m.totalPhys = total * 1024;
    m.availPhys = available * 1024;
    m.totalVirtual = (total + swapTotal) * 1024;
    m.availVirtual = (available + std::min(swapFree, swapTotal)) * 1024;
    m.memoryLoad = total ? uint32_t((total - available) * 100 / total) : 0;
    return m;
}

int32_t SystemFacts::cleanBoot() const {
    return 0;
}

String SystemFacts::thousandsSeparator() const {
    String sep;
    if (locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t(0))) {
        sep = fromUtf8(nl_langinfo_l(THOUSEP, user));
        freelocale(user);
    }
    return sep.empty() ? String(u",") : sep;
}

ScreenMetrics SystemFacts::screen() const {
    return currentScreen();
}

const SystemFacts& systemFacts() {
    return *provider();
}

void setSystemFacts(std::shared_ptr<const SystemFacts> p) {
    provider() = p ? std::move(p) : std::make_shared<SystemFacts>();
}

} // namespace zova::win32

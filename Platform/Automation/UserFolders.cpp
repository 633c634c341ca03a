#include "UserFolders.h"

#include "AutomationError.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zova {

namespace {

bool absolute(const char* path) {
    return path && path[0] == '/';
}

// The home folder of the password database's entry for this process's user, if any.
std::optional<std::filesystem::path> passwordHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !absolute(found->pw_dir))
        return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

std::optional<std::filesystem::path> knownXdg(const char* variable, const char* underHome) {
    if (const char* value = std::getenv(variable); absolute(value))
        return value;
    if (auto home = knownHomeFolder())
        return *home / underHome;
    return std::nullopt;
}

std::filesystem::path xdg(const char* variable, const char* underHome) {
    if (auto folder = knownXdg(variable, underHome))
        return *folder;
    return homeFolder() / underHome; // throws: there is no home
}

} // namespace

std::optional<std::filesystem::path> knownHomeFolder() {
    if (const char* home = std::getenv("HOME"); absolute(home))
        return home;
    return passwordHome();
}

std::filesystem::path homeFolder() {
    if (auto home = knownHomeFolder())
        return *home;
    throw AutomationError(err::PathNotFound,
                          u"no home folder: HOME is not an absolute path and the password database "
                          u"has no home for user " +
                              fromUtf8(std::to_string(::getuid())));
}

std::filesystem::path dataHome() {
    return xdg("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path configHome() {
    return xdg("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> knownDataHome() {
    return knownXdg("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> knownConfigHome() {
    return knownXdg("XDG_CONFIG_HOME", ".config");
}

} // namespace zova

#include "DriveMap.h"

#include "../Automation/AutomationError.h"

#include <array>

namespace zova::win32 {

namespace {

std::array<std::optional<std::filesystem::path>, 26>& drives() {
    static std::array<std::optional<std::filesystem::path>, 26> map = [] {
        std::array<std::optional<std::filesystem::path>, 26> m;
        m[25] = std::filesystem::path("/");
        return m;
    }();
    return map;
}

int indexOf(char16_t letter) {
    char16_t up = (letter >= u'a' && letter <= u'z') ? char16_t(letter - 32) : letter;
    return (up >= u'A' && up <= u'Z') ? up - u'A' : -1;
}

} // namespace

void mapDrive(char16_t letter, const std::filesystem::path& folder) {
    int i = indexOf(letter);
    if (i < 0)
        throw AutomationError(err::PathNotFound);
    drives()[static_cast<size_t>(i)] = std::filesystem::absolute(folder).lexically_normal();
}

void resetDriveMap() {
    for (auto& d : drives())
        d.reset();
    drives()[25] = std::filesystem::path("/");
}

std::optional<std::filesystem::path> driveFolder(char16_t letter) {
    int i = indexOf(letter);
    return i < 0 ? std::nullopt : drives()[static_cast<size_t>(i)];
}

std::optional<std::filesystem::path> toNativePath(StringView p) {
    if (p.size() < 2 || p[1] != u':')
        return std::nullopt;
    auto folder = driveFolder(p[0]);
    if (!folder)
        return std::nullopt;
    std::string rest = toUtf8(p.substr(2));
    for (auto& c : rest)
        if (c == '\\')
            c = '/';
    while (!rest.empty() && rest.front() == '/')
        rest.erase(0, 1);
    return rest.empty() ? *folder : *folder / rest;
}

std::optional<String> toWindowsPath(const std::filesystem::path& nativePath) {
    auto path = std::filesystem::absolute(nativePath).lexically_normal();
    std::optional<String> best;
    size_t bestLen = 0;
    for (int i = 0; i < 26; ++i) {
        const auto& folder = drives()[static_cast<size_t>(i)];
        if (!folder)
            continue;
        auto rel = path.lexically_relative(*folder);
        if (rel.empty() || *rel.begin() == "..")
            continue;
        size_t len = folder->string().size();
        if (best && len <= bestLen)
            continue;
        std::string r = rel == "." ? "" : rel.string();
        while (!r.empty() && r.back() == '/')
            r.pop_back();
        for (auto& c : r)
            if (c == '/')
                c = '\\';
        bool trailing = !nativePath.empty() && nativePath.string().back() == '/' && !r.empty();
        best = String(1, char16_t(u'A' + i)) + u":\\" + fromUtf8(r) + (trailing ? u"\\" : u"");
        bestLen = len;
    }
    return best;
}

} // namespace zova::win32

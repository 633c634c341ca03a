/*
 * Lists a folder for a Windows wildcard search and builds attribute words from stat. FindFiles
 * splits the pattern at its last separator and maps the folder part through toNativePath. It keeps
 * the entries whose names windowsName accepts and matches matches, sorts them with searchOrder,
 * and places a matching "." and ".." ahead. GetFileAttributes and the search share attributesOf.
 */
#include "FileSearch.h"

#include "DriveMap.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace zova::win32 {

namespace {

// Windows wildcards without regard to case: "*" any run, "?" one character.
bool matches(StringView pattern, StringView name) {
    // The "*.*" shortcut also matches names that have no dot.
    if (pattern == u"*.*" || pattern == u"*")
        return true;
    if (pattern.empty())
        return name.empty();
    // A leading "*" tries each split, shortest first: "*.js" against "a.js" fails with skip 0 and
    // matches with skip 1.
    if (pattern.front() == u'*')
        for (size_t skip = 0; skip <= name.size(); ++skip)
            if (matches(pattern.substr(1), name.substr(skip)))
                return true;
    // Reached after every split of a "*" has failed.
    if (name.empty() || pattern.front() == u'*')
        return false;
    // Case is folded for ASCII only here, unlike sameNameNoCase.
    if (pattern.front() != u'?' && toLowerAscii(pattern.front()) != toLowerAscii(name.front()))
        return false;
    return matches(pattern.substr(1), name.substr(1));
}

uint32_t attributesOf(const std::filesystem::path& native, StringView name) {
    struct stat st {};
    // stat follows links; a link whose target is missing falls back to lstat and is described by
    // the link itself.
    if (::stat(native.c_str(), &st) != 0 && ::lstat(native.c_str(), &st) != 0)
        return INVALID_FILE_ATTRIBUTES;
    uint32_t attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        attributes |= FILE_ATTRIBUTE_READONLY;
    // "." alone is not hidden because of the size test, and ".." is excluded by name.
    if (name.size() > 1 && name.front() == u'.' && name != u"..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

} // namespace

std::optional<String> windowsName(std::string_view native) {
    String name = fromUtf8(native);
    if (toUtf8(name) != native)
        return std::nullopt;
    for (char16_t c : name)
        if (c < 0x20 || StringView(u"\\*?:<>|\"").find(c) != StringView::npos)
            return std::nullopt;
    return name;
}

bool searchOrder(StringView a, StringView b) {
    // On a tie between upper-case forms, the shorter name comes first, then the lower code: "A"
    // sorts before "a".
    auto upper = [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; };
    const size_t shorter = std::min(a.size(), b.size());
    for (size_t i = 0; i < shorter; ++i)
        if (upper(a[i]) != upper(b[i]))
            return upper(a[i]) < upper(b[i]);
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::optional<std::vector<FindData>> FindFiles(StringView pattern) {
    auto cut = pattern.find_last_of(u"\\/");
    // A pattern with no separator, such as "*.js", is not searched.
    if (cut == StringView::npos)
        return std::nullopt;
    // The folder part keeps its trailing separator, as with "C:\site\".
    auto folder = toNativePath(pattern.substr(0, cut + 1));
    StringView wanted = pattern.substr(cut + 1);
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec))
        return std::nullopt;
    std::filesystem::directory_iterator it(*folder, ec);
    if (ec)
        return std::nullopt;
    std::vector<FindData> found;
    // A read error ends the listing, but the entries found so far are still returned.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        auto name = windowsName(it->path().filename().string());
        if (!name || !matches(wanted, *name))
            continue;
        uint32_t attributes = attributesOf(it->path(), *name);
        if (attributes != INVALID_FILE_ATTRIBUTES)
            found.push_back({attributes, *name});
    }
    std::sort(found.begin(), found.end(), [](const FindData& a, const FindData& b) {
        return searchOrder(a.cFileName, b.cFileName);
    });
    std::vector<FindData> out;
    // "." and ".." get the folder bit without a stat and appear only when the pattern matches
    // them, which "*.js" does not.
    for (const char16_t* dots : {u".", u".."})
        if (matches(wanted, dots))
            out.push_back({FILE_ATTRIBUTE_DIRECTORY, dots});
    out.insert(out.end(), found.begin(), found.end());
    return out;
}

uint32_t GetFileAttributes(StringView path) {
    auto native = toNativePath(path);
    if (!native)
        return INVALID_FILE_ATTRIBUTES;
    // With no separator, npos + 1 wraps to 0 and the whole path becomes the name.
    StringView name = path.substr(path.find_last_of(u"\\/") + 1);
    return attributesOf(*native, name);
}

} // namespace zova::win32

#include "BackupFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Win32/AtomicFile.h"
#include "Platform/Win32/DriveMap.h"

#include <optional>

namespace zova::common {

namespace {

bool isSeparator(char16_t c) {
    return c == u'\\' || c == u'/' || c == u':';
}

// The name without a final dot and one or two characters, when it ends so.
std::optional<StringView> withoutShortExtension(StringView path) {
    auto plain = [](char16_t c) { return c != u'.' && !isSeparator(c); };
    size_t n = path.size();
    for (size_t length : {size_t(1), size_t(2)}) {
        if (n < length + 1 || path[n - length - 1] != u'.')
            continue;
        bool allPlain = true;
        for (size_t i = n - length; i < n; ++i)
            allPlain = allPlain && plain(path[i]);
        if (allPlain)
            return path.substr(0, n - length - 1);
    }
    return std::nullopt;
}

} // namespace

String backupName(StringView path) {
    String whole = String(path) + u".bak";
    StringView stem;
    if (auto shorter = withoutShortExtension(path)) {
        stem = *shorter;
    } else {
        if (path.size() < 4)
            return whole;
        for (size_t i = path.size() - 4; i < path.size(); ++i)
            if (isSeparator(path[i]))
                return whole;
        stem = path.substr(0, path.size() - 4);
    }
    if (stem.empty() || isSeparator(stem.back()))
        return whole;
    String name = String(stem) + u".bak";
    return equalsNoCase(name, path) ? whole : name;
}

BackupOutcome rewriteWithBackup(StringView path, std::string_view bytes, KeepPrevious keep) {
    auto target = win32::toNativePath(path);
    if (!target)
        throw AutomationError(err::PathNotFound,
                              standardErrorText(err::PathNotFound) + u": " + String(path));
    win32::RewriteOptions options;
    const String backup = backupName(path);
    options.backup = win32::toNativePath(backup);
    options.backupRequired = keep == KeepPrevious::OrFail;
    options.shownName = String(path);
    options.shownBackupName = backup;
    return win32::rewriteFile(*target, bytes, options);
}

} // namespace zova::common

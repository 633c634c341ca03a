#include "BackupFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/FileAccess.h"
#include "Platform/Files/FolderLock.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/DriveMap.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <unordered_set>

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

std::filesystem::path nativeOrNotFound(StringView path) {
    auto target = win32::toNativePath(path);
    if (!target)
        throw AutomationError(err::PathNotFound,
                              standardErrorText(err::PathNotFound) + u": " + String(path));
    return *target;
}

// Rewrites the list file that a walk reached at the Windows path `path`, its backup named
// by backupName.
BackupOutcome rewriteReached(const files::ReachedName& file, StringView path,
                             std::string_view bytes, KeepPrevious keep) {
    files::RewriteOptions options;
    const String backup = backupName(path);
    options.backup = win32::toNativePath(backup);
    options.backupRequired = keep == KeepPrevious::OrFail;
    options.shownName = String(path);
    options.shownBackupName = backup;
    return files::rewriteFile(file, bytes, options);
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
    return rewriteReached(files::reachOrThrow(nativeOrNotFound(path), path), path, bytes, keep);
}

void saveListFile(StringView path, forms::ComboBox& box,
                  const std::function<std::vector<String>(const String&)>& entriesOf) {
    // The folder is reached once: the lock, the read and the rewrite are all done in it.
    const files::ReachedName file = files::reachOrThrow(nativeOrNotFound(path), path);
    const files::FolderLock lock(file, toUtf8(path));
    if (!lock.held())
        files::throwFileError(lock.error(), path);
    // A file that cannot be read has nothing to merge: it becomes the backup whole.
    const files::FileBytes read = files::readRegularFile(file);
    std::vector<String> onDisk;
    if (read.result == files::ReadResult::Read)
        onDisk = entriesOf(win32::fromCodePage(read.bytes));
    std::unordered_set<String> inBox;
    for (int32_t i = 0; i < box.listCount(); ++i)
        inBox.insert(box.list(i));
    const std::unordered_set<String> stored(onDisk.begin(), onDisk.end());
    // A sorted box writes its order, the stored entries sorted in; any other keeps the
    // file's order and adds the box's new entries after it.
    String text;
    for (const String& entry : onDisk) {
        if (!box.sorted())
            text += entry + u"\r\n";
        if (inBox.insert(entry).second)
            box.addItem(entry);
    }
    for (int32_t i = 0; i < box.listCount(); ++i)
        if (box.sorted() || !stored.contains(box.list(i)))
            text += box.list(i) + u"\r\n";
    rewriteReached(file, path, win32::toCodePage(text), KeepPrevious::IfPossible);
}

files::FileBytes readOrCreateListFile(const std::filesystem::path& file, StringView shownName) {
    files::Walk walk = files::walkTo(file);
    if (!walk.reached && !walk.refused && (walk.error == ENOENT || walk.error == ENOTDIR))
        return {files::ReadResult::NoFolder, {}, 0};
    // A refused link, or a folder that may not be searched, leaves the file unread.
    if (!walk.reached)
        return {files::ReadResult::Unreadable, {}, walk.error};
    const files::ReachedName& reached = *walk.reached;
    // The file may come and go between the read and the creation: a few rounds settle it.
    for (int round = 1;; ++round) {
        files::FileBytes read = files::readRegularFile(reached);
        if (read.result != files::ReadResult::Missing)
            return read;
        // Created only where no file is: one that appeared since the read stays as it is.
        const int fd = ::openat(reached.fd(), reached.name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return {files::ReadResult::Read, {}, 0};
        }
        if (errno != EEXIST || round == 3)
            files::throwFileError(errno, shownName);
    }
}

} // namespace zova::common

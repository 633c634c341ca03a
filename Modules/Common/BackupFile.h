// Files that the system rewrites keep their previous version as a backup beside them.
#pragma once

#include "Platform/Automation/Strings.h"

#include <string_view>

namespace zova::common {

// The backup's name: the name without its last four characters, followed by ".bak"
// ("anchors.txt" gives "anchors.bak", "page.html" "page..bak"). A name ending in a dot and
// one or two characters loses only those and the dot ("a.js" gives "a.bak"). Whenever
// that would leave no name in the file's folder, land on another folder, or give the name
// itself, the backup is the whole name followed by ".bak".
String backupName(StringView path);

enum class BackupOutcome {
    NoPreviousFile, // nothing to keep
    Kept,           // the previous version is now the backup
    NotKept,        // the previous version could not be kept; the old backup is unchanged
};

// Rewrites the file at a Windows drive path with `bytes`: first the file as it was becomes
// the backup (replacing an older one), then the new contents replace the file in one
// step, so the file is never half-written. A failing backup does not stop the rewrite
// (the outcome says so); a failing write throws AutomationError and leaves the file as it
// was. A path on no mapped drive is 76.
BackupOutcome rewriteWithBackup(StringView path, std::string_view bytes);

} // namespace zova::common

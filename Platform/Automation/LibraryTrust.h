// Whether a library named by the class registry may be loaded: one that anybody but the
// user (or root) could have put in place would run their code in the user's process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zova {

// Why the library at `path` must not be loaded ("is not named by an absolute path", "lies
// where others may write: /srv/lib may be written by all"), or none. It must be named by an
// absolute path, and the file and every folder on the way to it (the way as written and the way its
// symbolic links lead) must belong to the user or to root and be writable by nobody else:
// not by all, not by a group other than the user's. A folder writable by all with the
// sticky bit (as /tmp) passes, since nobody may replace what others put in it. A path that
// leads nowhere passes: loading it fails on its own.
std::optional<std::string> whyLibraryIsUntrusted(const std::string& path);

} // namespace zova

// The options with which the host rewrites a document, for the tests of the file layer.
#pragma once

#include "Platform/Files/AtomicFile.h"

#include <filesystem>

namespace zova::testing {

// The previous version kept under `backup` (the rewrite failing without it, when
// `required`), and a file that a new one would not be written in place.
inline files::RewriteOptions asTheHost(const std::filesystem::path& backup, bool required = true) {
    files::RewriteOptions options;
    options.backup = backup;
    options.backupRequired = required;
    options.keepIdentity = true;
    return options;
}

} // namespace zova::testing

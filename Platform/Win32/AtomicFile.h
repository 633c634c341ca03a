// Rewriting a file without ever leaving it half-written.
#pragma once

#include <filesystem>
#include <string_view>

namespace zova::win32 {

// Writes `bytes` to a temporary file in the target's folder, flushes it to disk and
// renames it over the target. Throws AutomationError (75 path/file access, 76 path not
// found, 61 disk full) on any failure; the target is then untouched.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace zova::win32

// A look at a shared library's file before the loader maps it: the loader touches every
// byte of its loadable segments, and a byte that the file lacks (a copy or an install that
// was cut short) kills the process with SIGBUS instead of failing the load.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zova::host {

// Why the ELF file at `path` is too short for what its headers say it holds (its program
// headers and each loadable segment must lie within it), or none. A file that is missing,
// unreadable or no ELF file is left to the loader, which refuses it on its own.
std::optional<std::string> whyLibraryIsCutShort(const std::filesystem::path& path);

} // namespace zova::host

// A look at a shared library's file before the loader maps it: the loader touches every
// byte of its loadable segments, and a byte that the file lacks (a copy or an install that
// was cut short) kills the process with SIGBUS instead of failing the load.
#pragma once

#include <optional>
#include <string>

namespace zova {

// Why the ELF file open at `fd` is too short for what its headers say it holds (its program
// headers and each loadable segment must lie within it): "is cut short: its contents need
// N bytes, the file has M"; or none. A file that cannot be read or is no ELF file is left to
// the loader, which refuses it on its own.
std::optional<std::string> whyImageIsCutShort(int fd);

} // namespace zova

// Reading the small text files of the user's own state (the class registry's entries, the
// user directories' list) without trusting what stands at their names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zova {

// The whole text of `file` when it is a regular file of at most 64 KiB. Nothing else is
// opened or read: a FIFO would wait for a writer, a device might never end. The open never
// waits, and what it opened is checked again. Any other file (a FIFO, a device, a link to
// one, a larger file) gives none and a line on standard error, once a process for each
// file: "zova: WHAT FILE is left out: it is not a regular file"; a folder, a missing or an
// unreadable file give none without a line.
std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::string_view what);

} // namespace zova

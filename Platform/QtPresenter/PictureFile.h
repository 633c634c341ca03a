// A picture written to a file whole, or not at all.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zova::forms {

// Writes `bytes` to a new file beside `file` (made with the mode that the umask leaves of
// 0666) and, once every byte is written and the file closed, renames it to `file`: a
// picture that cannot be written whole is not left behind, and the file that stood there
// is kept. False with the system's reason when any step fails; nothing new is left then.
bool writePictureFile(const std::filesystem::path& file, std::string_view bytes, std::string& why);

} // namespace zova::forms

// Profile (INI) files: "[section]" lines, each followed by "key=value" lines, read and
// written by section and key as the platform's profile-string functions do. Names are
// compared without regard to case; a key and its value lose the blanks around them.
#pragma once

#include "../Automation/Strings.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zova::win32 {

// The lines of one profile file, held as text.
class ProfileText {
public:
    ProfileText() = default;
    // Lines end at CR LF, LF or a lone CR.
    explicit ProfileText(StringView text);

    // The value of the key in the first section of that name; none when either is missing.
    std::optional<String> get(StringView section, StringView key) const;
    // Sets the key's value in place, or adds the key at the end of its section, or the
    // section with the key at the end of the text. False, with nothing changed, for a name
    // or value that the file could not hold: a line break anywhere, an empty or blank name,
    // "]" in the section name, "=" in the key, a key starting with "[" or ";".
    bool set(StringView section, StringView key, StringView value);
    // Every line followed by CR LF.
    String text() const;

private:
    // The index of the section's header line, if any.
    std::optional<size_t> findSection(StringView section) const;
    std::vector<String> lines_;
};

// The profile file at a file-system path, its bytes turned into text by `decode`: empty
// when the file is missing, none when it is there but cannot be read (a folder, no
// access), so that a rewrite never replaces what it could not read.
std::optional<ProfileText> loadProfileText(const std::filesystem::path& file,
                                           String (*decode)(std::string_view));

// The profile file at a Windows drive path, read from the system's 8-bit code page; empty
// when the file is missing or cannot be read.
ProfileText readProfileFile(StringView fileName);

// The value of the key in the file, or the default when the file, the section or the key
// is missing; cut to at most size - 1 characters, as into a buffer of that size.
String getProfileString(StringView section, StringView key, StringView defaultValue, size_t size,
                        StringView fileName);
// Writes the value of the key into the file, creating the file and the section when they
// are missing; the file is rewritten in one step in the system's 8-bit code page. False
// when the value cannot be written (see ProfileText::set), the folder is missing or the
// file cannot be written; the file is then as it was.
bool writeProfileString(StringView section, StringView key, StringView value, StringView fileName);

} // namespace zova::win32

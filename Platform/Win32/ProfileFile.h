// Profile (INI) files: "[section]" lines, each followed by "key=value" lines, read and
// written by section and key as the platform's profile-string functions do. Names are
// compared without regard to case. Reading takes a key and its value without the blanks
// around them, and the value without one pair of enclosing double quotes; writing stores
// the value exactly as given and changes nothing but the key's own line.
#pragma once

#include "../Automation/Strings.h"
#include "../Files/FolderLock.h"
#include "../Files/FolderWalk.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zova::win32 {

// The lines of one profile file, held as text, each with its own line end.
class ProfileText {
public:
    ProfileText() = default;
    // Lines end at CR LF, LF or a lone CR.
    explicit ProfileText(StringView text);

    // The value of the key in the first section of that name; none when either is missing.
    std::optional<String> get(StringView section, StringView key) const;
    // Calls `visit(key, value)` for each key line of the first section of that name, in file
    // order, with the key and value as get reads them.
    template <class Visit> void forEachKey(StringView section, Visit&& visit) const {
        auto header = findSection(section);
        for (size_t i = header ? *header + 1 : lines_.size(); i < lines_.size(); ++i) {
            if (isSectionLine(lines_[i].text))
                break;
            if (auto entry = keyLine(lines_[i].text))
                visit(entry->key, entry->value);
        }
    }
    // Sets the key's value in its line, or adds the key after the last key of its section,
    // or the section with the key at the end of the text; no other line changes. The value
    // is stored as given. False, with nothing changed, for a name or value that the file
    // could not hold (see canHold).
    bool set(StringView section, StringView key, StringView value);
    // Whether the file could hold the key and value: no line break anywhere, a name that
    // is not empty or blank, no "]" in the section name, no "=" in the key, a key that does
    // not start with "[" or ";".
    static bool canHold(StringView section, StringView key, StringView value);
    // The lines with their own line ends: the text read, with only the set lines changed.
    String text() const;

private:
    struct Line {
        String text;
        String end; // "\r\n", "\n", "\r", or empty for a last line without one
    };
    struct Entry {
        StringView key;
        StringView value;
    };
    static bool isSectionLine(StringView line);
    static std::optional<Entry> keyLine(StringView line);
    // The index of the section's header line, if any.
    std::optional<size_t> findSection(StringView section) const;
    // The line end that added lines take: the file's first, or CR LF.
    String lineEnd() const;
    std::vector<Line> lines_;
};

// The profile file at a file-system path, its bytes turned into text by `decode`: empty
// when the file is missing, none when it is there but cannot be read (a folder, a FIFO, no
// access), so that a rewrite never replaces what it could not read.
std::optional<ProfileText> loadProfileText(const std::filesystem::path& file,
                                           String (*decode)(std::string_view));
// The same for a file that a walk reached (see files::walkTo), read in the folder it holds.
std::optional<ProfileText> loadProfileText(const files::ReachedName& file,
                                           String (*decode)(std::string_view));

// The profile file at a Windows drive path, read from the system's 8-bit code page; empty
// when the file is missing or cannot be read.
ProfileText readProfileFile(StringView fileName);

// The value of the key in the file, or the default when the file, the section or the key
// is missing; cut to at most size - 1 characters, as into a buffer of that size.
String getProfileString(StringView section, StringView key, StringView defaultValue, size_t size,
                        StringView fileName);
// Writes the value of the key into the file, creating the file and the section when they
// are missing; only the key's line changes, and the file is rewritten in one step in the
// system's 8-bit code page, under the lock of its folder (another process's write is read
// first, never overwritten). False when the value cannot be written (see
// ProfileText::canHold), the folder is missing or the file cannot be read or written; the
// file is then as it was.
bool writeProfileString(StringView section, StringView key, StringView value, StringView fileName);
// Holds the folder of the file for writes to it that must wait for no other process (they
// take the lock again, nested): a wait for another holder is told (see FolderLock), and
// over before the caller writes anything. None when the folder cannot be reached or
// locked, which the writes then report as they do without it.
std::unique_ptr<files::FolderLock> lockProfileFile(StringView fileName);

} // namespace zova::win32

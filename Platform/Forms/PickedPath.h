// A path that a person gives a file or folder picker, as the system takes it: every
// presenter turns what was picked or typed into a drive path here, and tells the person
// the same thing when no mapped drive holds it.
#pragma once

#include "../Automation/Strings.h"

#include <filesystem>
#include <optional>

namespace zova::forms {

struct PickedPath {
    // Where the path lies on the file system; none when its drive is not mapped.
    std::optional<std::filesystem::path> native;
    // The drive path; none when no mapped drive holds the path.
    std::optional<String> drivePath;
};

// A drive path ("C:\w\s.js", "C:s.js") is taken as the system takes it. A path written
// with backslashes ("sub\page.inc", "\w\s.js") is one on the drive that holds `base` (the
// working folder when it is empty), from `base` or from that drive's root. Any other text
// is a path of the file system, relative to `base`.
PickedPath pickedPath(StringView given, const std::filesystem::path& base = {});

// Whether a person wrote a path as the system shows paths: with a drive or a backslash.
bool writtenAsDrivePath(StringView given);

// "No mapped drive holds PATH; the mapped drives are Z: (/)".
String unmappedPathMessage(StringView given);

} // namespace zova::forms

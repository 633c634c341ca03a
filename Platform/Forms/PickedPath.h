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

// A drive path ("C:\w\s.js", "C:s.js") is taken as the system takes it; any other text is
// a path of the file system, relative to `base` (the working folder when it is empty).
PickedPath pickedPath(StringView given, const std::filesystem::path& base = {});

// "No mapped drive holds PATH; the mapped drives are Z: (/)".
String unmappedPathMessage(StringView given);

} // namespace zova::forms

// Links between two local files, worked out from the text of their Windows paths alone:
// the file system is never consulted.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>

namespace zova::linkmoor {

// The number of "\" in the text.
int32_t CountBackslashes(StringView text);
// The position (from 1) of the last "\" in the common leading run of the two texts,
// compared by code; 0 when that run holds none. Sets CommonDepth to the number of "\" in
// the run.
int32_t GetCommonPathLength(StringView base, StringView target);
// The text with every "\" replaced by "/".
String SlashPath(StringView text);
// True when the text contains "../".
bool HasParentPath(StringView text);

// The link from the document `baseLink` to the file `targetLink`, written with "/": the
// target's path below the deepest common folder, climbing with "../" from the base
// document's folder when the target is not in it or beneath it. Paths without a common
// leading folder give the whole target.
String ResolveLocalLink(StringView baseLink, StringView targetLink);

} // namespace zova::linkmoor

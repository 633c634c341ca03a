// The anchor list of the link wizard: a text file in the system's 8-bit code page, one
// anchor a line, each line ended by CR LF; every save keeps the previous file as its
// backup.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::forms {
class ComboBox;
}

namespace zova::linkmoor {

// Adds every line of the file that is not blank to the box, as it stands. A line ends at
// CR LF or at a lone CR. A missing file in an existing folder is created empty (a failure
// to create it is the caller's); a missing folder, or a file that cannot be read, adds
// nothing.
void LoadAnchorList(forms::ComboBox& anchorBox, StringView fileName);

// Adds the box's text to the box and saves the list, unless the text is empty, holds a
// line break, climbs to a parent folder ("../") or is listed already (compared with case). The
// box's Tag is left "found" when it was listed, else empty.
void AddAnchor(forms::ComboBox& anchorBox, StringView fileName);

// Writes every item of the box to the file, keeping the previous file as the backup; the
// anchors that the file holds by then (other wizards' additions) join the box first, all
// under the folder's lock. Failures are ignored, and the file is never left half-written.
void SaveAnchorList(StringView fileName, forms::ComboBox& anchorBox);

} // namespace zova::linkmoor

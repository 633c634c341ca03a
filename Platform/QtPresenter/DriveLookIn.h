// The "Look in" box of a file or folder picker in drive paths, in place of the toolkit's,
// which names the folders of the file system.
#pragma once

class QFileDialog;

namespace zova::forms {

// The box lists the folder shown and each folder above it up to its drive's root, then the
// root of every mapped drive, all as drive paths ("C:\Site\docs", "C:\Site", "C:\", "Z:\");
// choosing one opens it. A folder that no drive holds is listed by its own path.
void showDrivePaths(QFileDialog& dialog);

} // namespace zova::forms

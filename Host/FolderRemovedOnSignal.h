// A folder of the process's own removed, with everything in it, when a signal ends the
// process: every signal whose action is to end it (SIGKILL aside, which cannot be caught) is
// caught, the folder removed in the handler, and the signal given the action it had, so that it
// ends the process as it would have (with the same status). A signal the process ignores, or
// handles itself, is left as it is.
#pragma once

#include <filesystem>

namespace zova::host {

// From now on, `folder` is removed when a signal ends the process (a relative path is taken
// from the working folder, which the process never changes); one folder per process, the last
// one named.
void removeFolderWhenASignalEnds(const std::filesystem::path& folder);

} // namespace zova::host

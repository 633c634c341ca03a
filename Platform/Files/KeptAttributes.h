// What a rewritten file keeps of the file it replaces beyond its bytes: owner, mode,
// access list and extended attributes, given to the new file through its descriptor.
#pragma once

#include <string>
#include <sys/stat.h>
#include <vector>

namespace zova::files {

// Gives the new file (open as `fd`, status `made`) the owner, mode, access list and
// extended attributes of the previous file at `previous` (status `like`; a path that leads
// to the file itself, such as the /proc name of a descriptor of it, since it is followed). The
// owner is kept where the process may give the file away; what cannot be kept never leaves anyone
// more access than before: without the access list (given back only with the owner and the
// group), the group and others get no more than the least that the list gave anyone it names,
// the owning group no more than the list gave it, and those among whom the previous owner or
// group now falls no more than that owner or group had; a list that cannot be read leaves the
// owner alone any access.
// Returns 0, or the errno of setting the mode (the only failure that stops a rewrite); the
// names of the extended attributes that the new file could not be given go to `notKept`.
int keepAttributes(int fd, const struct stat& made, const char* previous, const struct stat& like,
                   std::vector<std::string>& notKept);

// The names of the extended attributes of the file at `path` (followed, as `previous` above).
std::vector<std::string> attributeNamesOf(const char* path);

} // namespace zova::files

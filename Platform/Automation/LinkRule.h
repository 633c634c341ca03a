// The kernel's protected-links rule, applied by every walk of a path that the system makes
// itself, whether or not the kernel applies it.
#pragma once

#include <sys/stat.h>

namespace zova {

// In a sticky folder that others may write (as /tmp is), only a link whose owner is this
// process's user or the folder's owner is followed. Any other link may be followed. `link`
// is the link's own status, `folder` that of the folder holding it.
bool linkMayBeFollowed(const struct stat& link, const struct stat& folder);

} // namespace zova

#include "LinkRule.h"

#include <unistd.h>

namespace zova {

bool linkMayBeFollowed(const struct stat& link, const struct stat& folder) {
    const bool open = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !open || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

} // namespace zova

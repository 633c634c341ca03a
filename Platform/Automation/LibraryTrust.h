// Whether a library may be loaded, decided once for every load (a class's library, a
// deliverable being registered, the windows' library): a library that anybody but the user
// (or root) could have put in place would run their code in the user's process, and one cut
// short would kill it as the loader maps it.
#pragma once

#include "Descriptor.h"

#include <optional>
#include <string>

namespace zova {

// Why others than the user and root could change the file or folder open at `fd` (named
// `shown` in the reason): "PATH belongs to another user", "PATH may be written by all",
// "PATH has an access list that cannot be read (WHY)", "PATH may be written by its group
// NAME, which others share", "PATH may be written by user ID through its access list",
// "PATH may be written by group NAME through its access list, which others share"; or
// none. A reason that a write bit gives ends with the command that ends it, naming the
// file as `path`: " (run 'chmod go-w PATH' to end that)". A group is the user's own only
// where that can be shown: the group database names no member but the user and root, the
// process is in the group ("..., which this user is not in"), and it is the user's private
// group (named as the user, and the user's primary group in the password database), or the
// group database knows it ("..., which others may share: the group database does not know
// it") and the password database, walked whole (the walk ends without an error and lists
// the user, as one that cannot be listed whole does not: "..., which others may share: the
// users cannot be listed"), gives it to nobody else as their primary group. A folder with
// the sticky bit is spared the write rules: nobody may replace what others put in it.
// Root, who may change any file, is no other user.
std::optional<std::string> whyOthersMayWrite(int fd, const std::string& shown,
                                             const std::string& path);

// A library's file, open for loading once it passed the checks.
class CheckedLibrary {
public:
    enum class Verdict {
        Checked, // fd() is the file that was checked
        Refused, // why(): the reason, one line
        Missing, // why(): the system's reason the file could not be opened, in the loader's words
    };
    CheckedLibrary(Verdict verdict, std::string why, int fd = -1)
        : verdict_(verdict), why_(std::move(why)), fd_(fd) {}

    Verdict verdict() const { return verdict_; }
    const std::string& why() const { return why_; }
    int fd() const { return fd_.get(); }
    // Leaves the descriptor open for the rest of the process.
    void keepOpen() { fd_.release(); }

private:
    Verdict verdict_;
    std::string why_;
    Descriptor fd_;
};

// Opens the library at `path` and decides whether it may be loaded. It must be named by an
// absolute path ("is not named by an absolute path"). The path is walked name by name
// through descriptors, each symbolic link followed as the kernel's protected-links rule
// allows: another user's link in a sticky folder that others may write is refused. Every
// folder reached and the file itself must pass whyOthersMayWrite ("lies where others may
// write: ..."); the file must be a regular file ("is not a regular file": a FIFO or a device
// is opened without waiting and never read) and, for an ELF file, hold all that its headers
// say it holds (see whyImageIsCutShort).
CheckedLibrary checkLibrary(const std::string& path);

// Loads the checked library through the descriptor that was checked, so that what the
// loader maps is the file that was checked, whatever now lies at its path. Null with the
// loader's reason (naming `path`) when it fails. Once loaded, the descriptor names a loaded
// library for the loader and stays open with the process.
void* loadCheckedLibrary(CheckedLibrary& library, const std::string& path, int flags,
                         std::string& why);

} // namespace zova

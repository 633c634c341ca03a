// The per-user class registry: small text files under $XDG_DATA_HOME/zova/classes, one
// per ProgID, and creation of a control by its ProgID or class identifier.
#pragma once

#include "ClassFactory.h"
#include "UserFolders.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace zova {

struct RegisteredClass {
    std::string progId;
    std::string clsid;
    std::string library;
    std::string description;
    std::string threadingModel;
    uint32_t miscStatus = 0;
};

std::filesystem::path classRegistryFolder();

// Writes an entry's file whole: never half-written, whatever fails. This layer stands
// alone, so the file layer, which builds on it, is passed in by the platform's start-up
// (startPlatform); writing an entry before it was given fails.
using ClassEntryWriter = void (*)(const std::filesystem::path& file, std::string_view text);
void setClassEntryWriter(ClassEntryWriter writer);

// Makes the registry's folder, and each folder above it, where it is missing, open to the
// user alone whatever the umask (0700); why not, naming the folder and ending with the
// system's reason, when it cannot be made or written into, or with the readers' own reason
// when they leave it out ("the class registry FOLDER is left out: it belongs to another
// user", see findClass). A folder that was there keeps its mode.
std::optional<std::string> whyClassRegistryIsUnwritable();

// Writes the entry so that no one else may write it, whatever the umask: a new entry gets
// 0644 at the most, and an entry of the user's own that others may write (as one written
// under a lenient umask) loses the group's and all's write bits before it is replaced.
// Throws the reason when the entry cannot be written, or when readers leave out what was
// written ("the class registry's FILE is left out: WHY": it kept the owner, or the access
// list, of the entry it replaced).
void writeClassEntry(const RegisteredClass& entry);
void removeClassEntry(std::string_view progId);
// By ProgID (case-insensitive) or by class identifier. Only regular files of at most 64 KiB
// that belong to the user (or root) and nobody else may write (see whyOthersMayWrite) are read as
// entries, from a folder of the same kind; any other entry of the folder (a FIFO, a device, a link
// to one, a larger file, another user's file) or such a folder is left out, with a line on
// standard error, once a process.
std::optional<RegisteredClass> findClass(std::string_view progIdOrClsid);
// Why the registry cannot say whether `progIdOrClsid` is registered: its folder, or one above
// it, cannot be opened ("the class registry FOLDER cannot be read: REASON"), or the entry of
// that name cannot ("the class registry's FILE cannot be read: REASON"), REASON being the
// system's; none where they can be read, or where the registry or the entry is not there.
std::optional<std::string> whyClassRegistryIsUnreadable(std::string_view progIdOrClsid);

// The class's information, loading its library; throws 429 with the reason. A library that
// checkLibrary refuses is never loaded; one built for another zova (its zovaInterfaceKey
// differs) is refused before anything of it is called.
const ClassInfo& loadClass(std::string_view progIdOrClsid);
// Creates a control of the class; throws 429 with the reason, never crashes.
std::shared_ptr<Control> createControl(std::string_view progIdOrClsid);

// Registers or unregisters a deliverable library by path (runs its entry point), checked
// and refused as loadClass checks and refuses it; throws 429 with the reason, the reason an
// entry could not be written included.
void registerLibrary(const std::filesystem::path& library, bool add);

} // namespace zova

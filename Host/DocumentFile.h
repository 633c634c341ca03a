// The file that `zova call` edits, read and written back as it came: UTF-8 stays UTF-8
// (with its byte-order mark if it had one), UTF-16 with its byte-order mark stays UTF-16
// in its byte order, a file that is not valid UTF-8 is taken in the 8-bit code page, every byte
// outside the inserted text stays as it was, and the inserted text's line ends follow the file's
// own.
#pragma once

#include "Platform/Automation/Strings.h"
#include "Platform/Files/FolderWalk.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zova::host {

// A document that cannot be read or written; the message names the file and the reason.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class DocumentEncoding { Utf8, Utf8WithBom, Utf16Le, Utf16Be, CodePage };
enum class LineEnd { Lf, CrLf, Cr };

struct DocumentFormat {
    DocumentEncoding encoding = DocumentEncoding::Utf8;
    // The file's first line end; LF for a file that has none.
    LineEnd lineEnd = LineEnd::Lf;
};

// The length in UTF-16 units of valid UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF, nothing cut short); none for anything else.
std::optional<size_t> utf16LengthOfUtf8(std::string_view bytes);

// Why bytes in an encoding that cannot be written back as it came are not edited: a
// UTF-32 byte-order mark, or a UTF-16 one before an odd number of bytes; empty otherwise.
std::string unkeptEncoding(std::string_view bytes);

// How the bytes of a file are to be read.
DocumentFormat formatOf(std::string_view bytes);

// The text of the bytes in that format (a byte-order mark left out), with room reserved
// behind it so that an insertion does not copy the whole text again.
String decodeDocument(std::string_view bytes, const DocumentFormat& format);
// The bytes of the text in that format, byte-order mark first; a character that the code
// page lacks is written '?'.
std::string encodeDocument(StringView text, const DocumentFormat& format);

// Turns every line end in bytes[begin, end) into `lineEnd`; a CR LF pair that the range
// cuts is taken whole.
void matchLineEnds(std::string& bytes, size_t begin, size_t end, LineEnd lineEnd);
void matchLineEnds(String& units, size_t begin, size_t end, LineEnd lineEnd);

// The previous version's name: the extension replaced by ".bak" ("page.html" gives
// "page.bak"), or ".bak" added to the whole name where that would name the document
// itself ("notes.bak" gives "notes.bak.bak") or a symbolic link to it.
std::filesystem::path backupPathOf(const std::filesystem::path& document);

// A document read from disk, and what is needed to write it back.
class DocumentFile {
public:
    // Reads the file (a symbolic link on the path, a folder's or the last name's, is
    // followed, but not one that the kernel's protected-links rule refuses). The folder the
    // path leads to is held open: checkWritable and write work in it, whatever is put on
    // the path meanwhile. Throws DocumentError for such a link, for a file that
    // is missing, unreadable, not a regular file, too large for a text box or in an
    // encoding that cannot be kept (unkeptEncoding).
    explicit DocumentFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    const DocumentFormat& format() const { return format_; }
    // The text as read; taken by the caller, which hands the edited text to save().
    String takeText() { return std::move(text_); }

    // Throws DocumentError when the file could not be replaced (its folder or the file
    // refuses writing, or its backup's name would be too long for the folder): asked
    // before a wizard runs, so that no answer is given in vain.
    void checkWritable() const;

    // The bytes of the edited text as the file holds them; the caller may then let the
    // text go before write().
    std::string encode(StringView text) const { return encodeDocument(text, format_); }

    struct Saved {
        bool written = false;
        std::filesystem::path backup; // where the previous version went
        // The backup's own name, when it is another user's file that the caller may not
        // replace (in a sticky folder), so that the backup went under another; else empty.
        std::filesystem::path backupTakenFrom;
        // The extended attributes that the file could not keep.
        std::vector<std::string> attributesNotKept;
        // The mode that the backup, a copy that could not be given the file's access list,
        // was given instead: one that opens it to no one whom the list kept out.
        std::optional<mode_t> backupListNotKept;
    };
    // Writes the encoded text back when it differs from the file, the inserted text's line
    // ends made the file's: the previous version becomes the backup, a symbolic link is
    // written through and the mode is kept. A file with other hard links, or whose owner
    // or group this process cannot give a new file, keeps its identity: its backup is a
    // copy and the text is written over its own; any other file is replaced by a new one. The check
    // that the file's content is still what was read and the rewrite are one step under the
    // folder's lock and the file's own (which its hard links in other folders share). A backup
    // name that is another user's file in a sticky folder gives way to the backup's name
    // followed by ".1", ".2" ... (Saved says which). Throws DocumentError when the file
    // changed on disk since it was read, it or its folder cannot be locked, or it cannot be
    // written; the file is then as it was. Every lock is had before anything is written:
    // while another process holds one, the wait is told as files::listenToLockWaits says,
    // naming the file as given.
    Saved write(std::string bytes) const;

private:
    // Where the previous version goes, as the person is told: beside the file itself.
    std::filesystem::path backupPath() const;

    std::filesystem::path path_; // as the person gave it
    files::ReachedName file_;    // the file itself, in its folder held open
    DocumentFormat format_;
    String text_;
    // What identifies the content that was read.
    uint64_t size_ = 0;
    uint64_t digest_ = 0;
};

} // namespace zova::host

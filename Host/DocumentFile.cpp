#include "DocumentFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Automation/PagesMadeReady.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/FileAccess.h"
#include "Platform/Files/FolderLock.h"
#include "Platform/Win32/CodePage.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zova::host {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LeMark = "\xFF\xFE";
constexpr std::string_view utf16BeMark = "\xFE\xFF";
// Room behind the text for what a wizard inserts, in UTF-16 units.
constexpr size_t insertionRoom = size_t(1) << 16;

[[noreturn]] void fail(const fs::path& path, const std::string& why) {
    throw DocumentError(path.string() + ": " + why);
}

// The file as the platform's reader finds it in the folder held; an error names the file
// and the reason.
std::string readDocumentBytes(const fs::path& shown, const files::ReachedName& file) {
    files::FileBytes read = files::readRegularFile(file);
    struct stat st {};
    switch (read.result) {
    case files::ReadResult::Read:
        return std::move(read.bytes);
    case files::ReadResult::Missing:
    case files::ReadResult::NoFolder:
        fail(shown, std::strerror(ENOENT));
    case files::ReadResult::NotRegular:
        fail(shown, ::fstatat(file.fd(), file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                            S_ISDIR(st.st_mode)
                        ? "is a folder, not a file"
                        : "is not a regular file");
    case files::ReadResult::Unreadable:
        break;
    }
    fail(shown, std::strerror(read.error));
}

bool isUtf16(const DocumentFormat& format) {
    return format.encoding == DocumentEncoding::Utf16Le ||
           format.encoding == DocumentEncoding::Utf16Be;
}

// A digest of the file's bytes, to tell whether the file changed between its read and its
// rewrite: four independent lanes of 64-bit multiply-rotate rounds over 32 bytes at a
// time, so that a large document is digested at the speed its memory is read.
uint64_t digestOf(std::string_view bytes) {
    constexpr uint64_t p1 = 0x9E3779B185EBCA87u, p2 = 0xC2B2AE3D27D4EB4Fu;
    auto round = [](uint64_t lane, uint64_t word) { return std::rotl(lane + word * p2, 31) * p1; };
    uint64_t lanes[4] = {p1 + p2, p2, 0, 0 - p1};
    size_t at = 0;
    for (; at + 32 <= bytes.size(); at += 32)
        for (size_t k = 0; k < 4; ++k) {
            uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at + 8 * k, sizeof word);
            lanes[k] = round(lanes[k], word);
        }
    uint64_t digest = bytes.size();
    for (const uint64_t lane : lanes)
        digest = (digest ^ round(0, lane)) * p1 + p2;
    for (; at < bytes.size(); ++at)
        digest = std::rotl((digest ^ static_cast<unsigned char>(bytes[at])) * p1, 11);
    digest ^= digest >> 33;
    digest *= p2;
    return digest ^ (digest >> 29);
}

// The first line end of a text of `size` units, each read by `unitAt`; LF when it has none.
template <class UnitAt> LineEnd firstLineEnd(size_t size, const UnitAt& unitAt) {
    for (size_t at = 0; at < size; ++at) {
        const char16_t unit = unitAt(at);
        if (unit == u'\n')
            return LineEnd::Lf;
        if (unit == u'\r')
            return at + 1 < size && unitAt(at + 1) == u'\n' ? LineEnd::CrLf : LineEnd::Cr;
    }
    return LineEnd::Lf;
}

// The UTF-16 unit at `at` of bytes in that byte order, its mark left out.
char16_t utf16Unit(std::string_view units, size_t at, bool little) {
    const auto first = static_cast<unsigned char>(units[2 * at]);
    const auto second = static_cast<unsigned char>(units[2 * at + 1]);
    return little ? char16_t(first | second << 8) : char16_t(first << 8 | second);
}

// The length in bytes of the UTF-8 of a text, a lone surrogate counted as U+FFFD.
size_t utf8LengthOf(StringView text) {
    size_t bytes = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t run = asciiPrefix(text.substr(i));
        bytes += run;
        i += run;
        if (i == text.size())
            break;
        const char16_t c = text[i++];
        if (c < 0x800) {
            bytes += 2;
        } else if (isHighSurrogate(c) && i < text.size() && isLowSurrogate(text[i])) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

// Turns every line end in text[begin, end) into `lineEnd`, for bytes or UTF-16 units.
template <class Text> void matchEnds(Text& bytes, size_t begin, size_t end, LineEnd lineEnd) {
    using Unit = typename Text::value_type;
    end = std::min(end, bytes.size());
    if (begin >= end)
        return;
    if (begin > 0 && bytes[begin - 1] == '\r' && bytes[begin] == '\n')
        --begin;
    if (end < bytes.size() && bytes[end - 1] == '\r' && bytes[end] == '\n')
        ++end;
    const Unit crLf[] = {Unit('\r'), Unit('\n'), Unit(0)};
    const std::basic_string_view<Unit> wanted = lineEnd == LineEnd::CrLf ? crLf
                                                : lineEnd == LineEnd::Cr
                                                    ? std::basic_string_view<Unit>(crLf, 1)
                                                    : std::basic_string_view<Unit>(crLf + 1, 1);
    Text middle;
    middle.reserve(end - begin + 64);
    for (size_t i = begin; i < end; ++i) {
        const Unit c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < end && bytes[i + 1] == '\n')
                ++i;
            middle += wanted;
        } else {
            middle += c;
        }
    }
    if (std::basic_string_view<Unit>(bytes).substr(begin, end - begin) != middle)
        bytes.replace(begin, end - begin, middle);
}

// How many units `a` and `b` have in common from their start, or, with `fromEnd`, from
// their end. Whole blocks are compared first (a large document differs from its old text
// only where a wizard inserted), then the block that differs unit by unit.
template <class Unit>
size_t commonRun(std::basic_string_view<Unit> a, std::basic_string_view<Unit> b, bool fromEnd) {
    constexpr size_t block = 4096;
    const size_t n = std::min(a.size(), b.size());
    auto at = [&](std::basic_string_view<Unit> s, size_t from, size_t count) {
        return fromEnd ? s.substr(s.size() - from - count, count) : s.substr(from, count);
    };
    size_t same = 0;
    while (same + block <= n && at(a, same, block) == at(b, same, block))
        same += block;
    while (same < n &&
           (fromEnd ? a[a.size() - 1 - same] == b[b.size() - 1 - same] : a[same] == b[same]))
        ++same;
    return same;
}

// Makes the line ends of what `out` inserts into `previous` the file's; false when `out`
// is then the same as `previous`.
template <class Text> bool insertedLineEnds(Text& out, const Text& previous, LineEnd lineEnd) {
    using View = std::basic_string_view<typename Text::value_type>;
    const size_t prefix = commonRun(View(out), View(previous), false);
    if (prefix == out.size() && prefix == previous.size())
        return false;
    const size_t suffix = commonRun(View(out).substr(prefix), View(previous).substr(prefix), true);
    matchEnds(out, prefix, out.size() - suffix, lineEnd);
    return out != previous;
}

} // namespace

std::optional<size_t> utf16LengthOfUtf8(std::string_view bytes) {
    size_t units = 0;
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const size_t run = asciiPrefix(bytes.substr(i));
        i += run;
        units += run;
        if (i == n)
            break;
        auto c = static_cast<unsigned char>(bytes[i]);
        size_t len = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + len > n)
            return std::nullopt;
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return std::nullopt;
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

std::string unkeptEncoding(std::string_view bytes) {
    constexpr std::string_view utf32Le("\xFF\xFE\0\0", 4), utf32Be("\0\0\xFE\xFF", 4);
    if (bytes.starts_with(utf32Le) || bytes.starts_with(utf32Be))
        return std::string("is UTF-32 (its byte-order mark is ") +
               (bytes.starts_with(utf32Le) ? "FF FE 00 00" : "00 00 FE FF") +
               "), which cannot be edited";
    if (bytes.size() % 2 != 0 && (bytes.starts_with(utf16LeMark) || bytes.starts_with(utf16BeMark)))
        return std::string("has a UTF-16 byte-order mark (") +
               (bytes.starts_with(utf16LeMark) ? "FF FE" : "FE FF") +
               ") but an odd number of bytes (" + std::to_string(bytes.size()) +
               "), so it cannot be written back as it came";
    return {};
}

DocumentFormat formatOf(std::string_view bytes) {
    DocumentFormat format;
    const bool wholeUnits = bytes.size() % 2 == 0;
    if (bytes.starts_with(byteOrderMark) && utf16LengthOfUtf8(bytes.substr(byteOrderMark.size())))
        format.encoding = DocumentEncoding::Utf8WithBom;
    else if (wholeUnits && bytes.starts_with(utf16LeMark))
        format.encoding = DocumentEncoding::Utf16Le;
    else if (wholeUnits && bytes.starts_with(utf16BeMark))
        format.encoding = DocumentEncoding::Utf16Be;
    else if (utf16LengthOfUtf8(bytes))
        format.encoding = DocumentEncoding::Utf8;
    else
        format.encoding = DocumentEncoding::CodePage;
    if (isUtf16(format)) {
        const std::string_view units = bytes.substr(utf16LeMark.size());
        const bool little = format.encoding == DocumentEncoding::Utf16Le;
        format.lineEnd = firstLineEnd(
            units.size() / 2, [units, little](size_t at) { return utf16Unit(units, at, little); });
        return format;
    }
    format.lineEnd = firstLineEnd(bytes.size(), [bytes](size_t at) { return char16_t(bytes[at]); });
    return format;
}

String decodeDocument(std::string_view bytes, const DocumentFormat& format) {
    String text;
    if (isUtf16(format)) {
        const bool little = format.encoding == DocumentEncoding::Utf16Le;
        bytes.remove_prefix(utf16LeMark.size());
        text.reserve(bytes.size() / 2 + insertionRoom);
        const PagesMadeReady ready(text.data(), bytes.size() / 2 * sizeof(char16_t));
        text.resize(bytes.size() / 2);
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = utf16Unit(bytes, i, little);
        return text;
    }
    if (format.encoding == DocumentEncoding::Utf8WithBom)
        bytes.remove_prefix(byteOrderMark.size());
    // A byte gives at most one UTF-16 unit, in a code page as in UTF-8: room for that many
    // costs no second pass over the bytes, and the room past the text is never kept resident.
    text.reserve(bytes.size() + insertionRoom);
    PagesMadeReady ready(text.data(), bytes.size() * sizeof(char16_t));
    if (format.encoding == DocumentEncoding::CodePage)
        win32::appendFromCodePage(text, bytes);
    else
        appendFromUtf8(text, bytes);
    ready.giveBackPast(text.data(), text.data() + text.size() + 1);
    return text;
}

std::string encodeDocument(StringView text, const DocumentFormat& format) {
    std::string out;
    if (isUtf16(format)) {
        const bool little = format.encoding == DocumentEncoding::Utf16Le;
        out.reserve(2 * text.size() + 2);
        const PagesMadeReady ready(out.data(), 2 * text.size() + 2);
        out.resize(2 * text.size() + 2);
        char* o = out.data();
        for (const char m : little ? utf16LeMark : utf16BeMark)
            *o++ = m;
        for (const char16_t unit : text) {
            const auto low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
            *o++ = little ? low : high;
            *o++ = little ? high : low;
        }
        return out;
    }
    if (format.encoding == DocumentEncoding::CodePage) {
        out.reserve(text.size());
        PagesMadeReady ready(out.data(), text.size());
        win32::appendToCodePage(out, text);
        ready.giveBackPast(out.data(), out.data() + out.size() + 1);
        return out;
    }
    const bool marked = format.encoding == DocumentEncoding::Utf8WithBom;
    const size_t length = utf8LengthOf(text) + (marked ? byteOrderMark.size() : 0);
    out.reserve(length);
    const PagesMadeReady ready(out.data(), length);
    if (marked)
        out += byteOrderMark;
    appendToUtf8(out, text);
    return out;
}

void matchLineEnds(std::string& bytes, size_t begin, size_t end, LineEnd lineEnd) {
    matchEnds(bytes, begin, end, lineEnd);
}

void matchLineEnds(String& units, size_t begin, size_t end, LineEnd lineEnd) {
    matchEnds(units, begin, end, lineEnd);
}

fs::path backupPathOf(const fs::path& document) {
    // A symbolic link to the document is never the backup. A second name of the document (a
    // hard link) is no way to reach it that anyone keeps: the backup replaces it, so that it
    // stops changing with the document.
    auto leadsToDocument = [&document](const fs::path& name) {
        std::error_code ec;
        return fs::is_symlink(name, ec) && fs::equivalent(name, document, ec);
    };
    fs::path backup = document;
    backup.replace_extension(".bak");
    if (backup.filename() == document.filename() || leadsToDocument(backup)) {
        backup = document;
        backup += ".bak";
    }
    for (int tries = 0; tries < 8 && leadsToDocument(backup); ++tries)
        backup += ".bak";
    return backup;
}

DocumentFile::DocumentFile(fs::path path) : path_(std::move(path)) {
    // Links are followed as the kernel's protected-links rule has it, whether or not the
    // kernel applies it; the file is then read and written in the folder they led to, held
    // open, whatever is put on the path later.
    files::Walk walk = files::walkTo(path_);
    if (walk.refused)
        fail(path_, "is reached through " + walk.refused->string() +
                        ", a symbolic link of another user in a sticky folder that others may "
                        "write, which is not followed");
    if (!walk.reached)
        fail(path_, std::strerror(walk.error == ENOTDIR ? ENOENT : walk.error));
    file_ = std::move(*walk.reached);
    struct stat st {};
    // A text box counts its characters in 32 bits.
    if (::fstatat(file_.fd(), file_.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > INT32_MAX)
        fail(path_, "is too large to edit (more than 2 GiB)");
    std::string bytes = readDocumentBytes(path_, file_);
    if (const std::string why = unkeptEncoding(bytes); !why.empty())
        fail(path_, why);
    size_ = bytes.size();
    digest_ = digestOf(bytes);
    format_ = formatOf(bytes);
    text_ = decodeDocument(bytes, format_);
    if (text_.size() > static_cast<size_t>(INT32_MAX))
        fail(path_, "is too large to edit (more than 2 GiB)");
}

void DocumentFile::checkWritable() const {
    if (::faccessat(file_.fd(), file_.name.c_str(), W_OK, 0) != 0)
        fail(path_, std::string("cannot be written: ") + std::strerror(errno));
    if (::faccessat(file_.fd(), ".", W_OK | X_OK, 0) != 0)
        fail(path_, "cannot be replaced: its folder " + file_.folderPath.string() + ": " +
                        std::strerror(errno));
    // A long name with an ending shorter than ".bak" gives a backup's name longer than
    // the folder takes: said now, not once the dialogs were answered.
    const fs::path backup = backupPath();
    const long longest = ::fpathconf(file_.fd(), _PC_NAME_MAX);
    if (longest > 0 && backup.filename().string().size() > static_cast<size_t>(longest))
        fail(path_, "cannot be written: its backup " + backup.string() +
                        " would have a name longer than its folder takes (" +
                        std::strerror(ENAMETOOLONG) + ")");
}

fs::path DocumentFile::backupPath() const {
    return backupPathOf(fs::is_symlink(path_) ? file_.path() : path_);
}

DocumentFile::Saved DocumentFile::write(std::string out) const {
    // Another writer's change cannot come between the check and the rewrite.
    const files::FolderLock lock(file_, path_.string());
    if (!lock.held())
        fail(path_, "cannot be written: its folder cannot be locked: " +
                        std::string(std::strerror(lock.error())));
    // Nor through another name of the file in another folder (a hard link).
    const files::FileLock fileLock(file_, path_.string());
    if (!fileLock.held())
        fail(path_, "cannot be written: it cannot be locked: " +
                        std::string(std::strerror(fileLock.error())));
    // Read once under the locks: what the file holds is checked against what was read, then
    // serves the rewrite (a file written in place takes its backup's copy from it).
    const std::string previous = readDocumentBytes(path_, file_);
    if (previous.size() != size_ || digestOf(previous) != digest_)
        fail(path_, "changed on disk while the member ran; it was not written");
    // What differs from the file is the inserted text: its line ends become the file's.
    if (isUtf16(format_)) {
        String units = decodeDocument(out, format_);
        if (!insertedLineEnds(units, decodeDocument(previous, format_), format_.lineEnd))
            return {};
        out = encodeDocument(units, format_);
    } else if (!insertedLineEnds(out, previous, format_.lineEnd)) {
        return {};
    }
    Saved saved{true, backupPath()};
    files::RewriteOptions options;
    options.previousBytes = previous;
    // Beside the file, in the folder held.
    options.backup = saved.backup.filename();
    options.backupRequired = true;
    options.shownName = fromUtf8(path_.string());
    options.shownBackupName = fromUtf8(saved.backup.string());
    options.keepIdentity = true;
    options.backupElsewhere = [&saved](const fs::path& taken) {
        saved.backupTakenFrom = saved.backup;
        // Taken beside the file, as the backup's own name was.
        saved.backup.replace_filename(taken.filename());
    };
    options.attributesNotKept = [&saved](const std::vector<std::string>& names) {
        saved.attributesNotKept = names;
    };
    options.backupListNotKept = [&saved](mode_t mode) { saved.backupListNotKept = mode; };
    try {
        files::rewriteFile(file_, out, options);
    } catch (const AutomationError& e) {
        throw DocumentError(toUtf8(e.description()));
    }
    return saved;
}

} // namespace zova::host

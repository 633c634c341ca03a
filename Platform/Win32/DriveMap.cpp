/*
 * Keeps one drive map for the whole process behind a recursive lock: a folder for each drive
 * letter, an optional current folder for each drive (held as the names below its root) and an
 * optional current drive. The map starts from ZOVA_DRIVES, or from Z: onto "/" when that variable
 * is unset or empty. parse splits a Windows path into a drive and names, taking the current drive
 * and folder from the map or, while they are unset, from the process's working folder through
 * toWindowsPath. fullDrivePath prints the parsed form, and toNativePath joins the names onto the
 * drive's folder. Because the lock is recursive, parse can reach toWindowsPath while the lock is
 * already held.
 */
#include "DriveMap.h"

#include "../Automation/AutomationError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <locale.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <wctype.h>

namespace zova::win32 {

namespace {

namespace fs = std::filesystem;

using Names = std::vector<String>;

// Index 0 is A and index 25 is Z; each folder is stored absolute and lexically normal, and none
// means the letter is not mapped.
struct DriveState {
    std::array<std::optional<fs::path>, 26> folders;
    // The current folder of each drive, as the names below its root; none until ChDir
    // (the drive's root, or the working folder on the drive that holds it).
    std::array<std::optional<Names>, 26> current;
    // The current drive; -1 until ChDrive: the drive that holds the working folder.
    int currentDrive = -1;
    // Messages for ZOVA_DRIVES entries left out; they are cleared and refilled each time
    // setDefaults runs.
    std::vector<std::string> problems;
};

int indexOf(char16_t letter) {
    // Only ASCII letters count: 'c' becomes 'C' by subtracting 32, giving 2; anything else, such
    // as '1' or '@', gives -1.
    char16_t up = (letter >= u'a' && letter <= u'z') ? char16_t(letter - 32) : letter;
    return (up >= u'A' && up <= u'Z') ? up - u'A' : -1;
}

bool isSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

// One "L=folder" entry after another, separated by ";".
void readEnvironmentMap(DriveState& state, std::string_view text) {
    size_t start = 0;
    // The test is "<=" so that an empty piece after a final ';' is still visited and skipped as
    // blank: for "C=/a;" (size 5) start reaches 5, and the entry found there is empty.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        size_t first = entry.find_first_not_of(' ');
        if (first == std::string_view::npos)
            continue;
        // Trims blanks at both ends: "  C = /srv " becomes "C = /srv", and the blanks before '='
        // are trimmed from the letter below.
        entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
        size_t equals = entry.find('=');
        std::string_view letter = entry.substr(0, equals);
        while (!letter.empty() && letter.back() == ' ')
            letter.remove_suffix(1);
        // "C:=/srv" is taken the same as "C=/srv".
        if (letter.size() == 2 && letter[1] == ':')
            letter.remove_suffix(1);
        int drive = letter.size() == 1 ? indexOf(static_cast<char16_t>(letter[0])) : -1;
        // An entry is refused when it has no '=', when its letter is not a single A to Z, or when
        // only blanks follow the '='.
        if (equals == std::string_view::npos || drive < 0 ||
            entry.find_first_not_of(' ', equals + 1) == std::string_view::npos) {
            state.problems.push_back("ZOVA_DRIVES: \"" + std::string(entry) +
                                     "\" left out: expected LETTER=FOLDER, as C=/srv/site");
            continue;
        }
        if (state.folders[static_cast<size_t>(drive)]) {
            // The first entry of a letter stands; a second one would silently replace it.
            state.problems.push_back("ZOVA_DRIVES: \"" + std::string(entry) +
                                     "\" left out: drive " + char('A' + drive) +
                                     " is given already");
            continue;
        }
        std::error_code ec;
        std::string_view given = entry.substr(equals + 1);
        // Only leading blanks remain to drop, since the whole entry was trimmed at its end.
        // fs::absolute then resolves a relative folder against the working folder at the moment
        // the map is read.
        given.remove_prefix(std::min(given.find_first_not_of(' '), given.size()));
        fs::path folder = fs::absolute(fs::path(given), ec);
        if (ec) {
            state.problems.push_back("ZOVA_DRIVES: \"" + std::string(entry) +
                                     "\" left out: " + ec.message());
            continue;
        }
        state.folders[static_cast<size_t>(drive)] = folder.lexically_normal();
    }
}

void setDefaults(DriveState& state) {
    // Clears folders, current folders, current drive and problems before reading the variable
    // again. Z: is mapped only when the variable is unset or empty, so a set variable whose
    // entries are all refused leaves no drive mapped.
    state = DriveState();
    const char* fromEnvironment = std::getenv("ZOVA_DRIVES");
    if (fromEnvironment && *fromEnvironment)
        readEnvironmentMap(state, fromEnvironment);
    else
        state.folders[25] = fs::path("/");
}

// The map is the process's, as the working folder is; every function below that reads or
// changes it holds this lock, so that controls of several threads may use it.
[[nodiscard]] std::lock_guard<std::recursive_mutex> lockDrives() {
    // The mutex is recursive because a function that holds the lock may call another that also
    // locks, as ChDir calls parse, which can reach toWindowsPath.
    static std::recursive_mutex lock;
    return std::lock_guard(lock);
}

DriveState& driveState() {
    // Built once, on first use, with the defaults; the language makes this initialisation of a
    // local static happen once even across threads.
    static DriveState state = [] {
        DriveState s;
        setDefaults(s);
        return s;
    }();
    return state;
}

// The drive and names of the working folder, when a mapped drive holds it.
std::optional<std::pair<int, Names>> workingFolder() {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (ec)
        return std::nullopt;
    auto windows = toWindowsPath(here);
    if (!windows)
        return std::nullopt;
    Names names;
    StringView rest = StringView(*windows).substr(3);
    while (!rest.empty()) {
        size_t cut = rest.find(u'\\');
        names.emplace_back(rest.substr(0, cut));
        rest = cut == StringView::npos ? StringView() : rest.substr(cut + 1);
    }
    return std::pair{indexOf((*windows)[0]), std::move(names)};
}

// A drive set by ChDrive wins; otherwise the working folder's drive is worked out anew on each
// call, giving -1 when no mapped drive holds that folder.
int currentDrive() {
    const DriveState& state = driveState();
    if (state.currentDrive >= 0)
        return state.currentDrive;
    auto working = workingFolder();
    return working ? working->first : -1;
}

// Expects a drive from 0 to 25. A folder set by ChDir comes first, then the working folder when it
// lies on this drive; otherwise the result is empty, meaning the root.
Names currentNames(int drive) {
    const DriveState& state = driveState();
    if (const auto& set = state.current[static_cast<size_t>(drive)])
        return *set;
    if (auto working = workingFolder(); working && working->first == drive)
        return working->second;
    return {};
}

// A path split into its drive and the names below the drive's root.
struct DrivePath {
    int drive = -1;
    char16_t letter = 0;
    Names names;
    bool trailing = false; // the text ended in a separator after a name
};

std::optional<DrivePath> parse(StringView p) {
    // A NUL would end the name early in the file system: such a path names no file.
    if (p.empty() || (p.size() >= 2 && isSeparator(p[0]) && isSeparator(p[1])) ||
        p.find(u'\0') != StringView::npos)
        return std::nullopt;
    DrivePath out;
    StringView rest = p;
    if (p.size() >= 2 && p[1] == u':') {
        out.drive = indexOf(p[0]);
        if (out.drive < 0)
            return std::nullopt;
        out.letter = p[0];
        rest = p.substr(2);
    } else {
        out.drive = currentDrive();
        if (out.drive < 0)
            return std::nullopt;
        out.letter = char16_t(u'A' + out.drive);
    }
    // Without a separator after the drive, the path starts at the drive's current folder
    // ("C:s.js", "s.js"); with one ("\w", "C:\w") it starts at the root.
    if (rest.empty() || !isSeparator(rest.front()))
        out.names = currentNames(out.drive);
    while (!rest.empty()) {
        size_t cut = 0;
        while (cut < rest.size() && !isSeparator(rest[cut]))
            ++cut;
        StringView name = rest.substr(0, cut);
        rest = rest.substr(cut == rest.size() ? cut : cut + 1);
        // ".." at the root stays at the root: "C:\..\a" gives the single name "a".
        if (name == u"..") {
            if (!out.names.empty())
                out.names.pop_back();
        } else if (!name.empty() && name != u".") {
            out.names.emplace_back(name);
        }
    }
    // Set only when at least one name is left, so "C:\" and "C:\a\..\" carry no trailing
    // separator.
    out.trailing = !out.names.empty() && isSeparator(p.back());
    return out;
}

// Windows compares names by their upper-case forms.
char16_t upper(char16_t c) {
    // ASCII is handled directly. Other characters go through towupper_l in a C.UTF-8 locale made
    // once; without that locale, and for surrogate halves or results above 0xFFFF, the character
    // is left as it is.
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    if (!unicode || (c >= 0xD800 && c <= 0xDFFF))
        return c;
    auto up = static_cast<wint_t>(towupper_l(static_cast<wint_t>(c), unicode));
    return up <= 0xFFFF ? static_cast<char16_t>(up) : c;
}

// The entry of the folder whose name equals `name` without regard to case.
std::optional<std::string> findNoCase(const fs::path& folder, StringView name) {
    // closedir runs on every return through the unique_ptr.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view native = entry->d_name;
        if (native == "." || native == "..")
            continue;
        String candidate = fromUtf8(native);
        // The round trip skips entries whose bytes do not survive conversion to UTF-16 and back.
        // Among several entries that differ only in case, the smallest in byte order wins, so the
        // choice does not depend on the order readdir returns.
        if (sameNameNoCase(candidate, name) && toUtf8(candidate) == native &&
            (!best || native < *best))
            best = std::string(native);
    }
    return best;
}

} // namespace

// Comparison is by code unit, so the lengths must match first; exact equality is tested before
// upper to avoid the locale call.
bool sameNameNoCase(StringView a, StringView b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

void mapDrive(char16_t letter, const fs::path& folder) {
    const auto lock = lockDrives();
    int i = indexOf(letter);
    if (i < 0)
        throw AutomationError(err::PathNotFound);
    DriveState& state = driveState();
    // This overload of fs::absolute reports failure by throwing. Resetting the current folder
    // makes the drive start again at its new root.
    state.folders[static_cast<size_t>(i)] = fs::absolute(folder).lexically_normal();
    state.current[static_cast<size_t>(i)].reset();
}

void resetDriveMap() {
    const auto lock = lockDrives();
    setDefaults(driveState());
}

std::optional<fs::path> driveFolder(char16_t letter) {
    const auto lock = lockDrives();
    int i = indexOf(letter);
    return i < 0 ? std::nullopt : driveState().folders[static_cast<size_t>(i)];
}

std::vector<std::string> driveMapProblems() {
    const auto lock = lockDrives();
    return driveState().problems;
}

void ChDrive(StringView drive) {
    const auto lock = lockDrives();
    if (drive.empty())
        return;
    // Only the first character counts, so "C:\x" selects C.
    int i = indexOf(drive.front());
    if (i < 0 || !driveState().folders[static_cast<size_t>(i)])
        throw AutomationError(err::DeviceUnavailable);
    driveState().currentDrive = i;
}

void ChDir(StringView path) {
    const auto lock = lockDrives();
    auto parsed = parse(path);
    // Both conversions must succeed and name an existing folder before anything changes. The
    // parsed names are stored as written, not as the case-matched native names.
    auto native = toNativePath(path);
    std::error_code ec;
    if (!parsed || !native || !fs::is_directory(*native, ec))
        throw AutomationError(err::PathNotFound);
    // Only this drive's current folder changes; the current drive stays as it was.
    driveState().current[static_cast<size_t>(parsed->drive)] = std::move(parsed->names);
}

String CurDir() {
    const auto lock = lockDrives();
    int drive = currentDrive();
    if (drive < 0)
        return {};
    // "C:\" followed by the names joined with backslashes: "Site" and "docs" give "C:\Site\docs".
    String out = String(1, char16_t(u'A' + drive)) + u":\\";
    Names names = currentNames(drive);
    for (size_t i = 0; i < names.size(); ++i)
        out += (i ? u"\\" : u"") + names[i];
    return out;
}

std::optional<String> fullDrivePath(StringView path) {
    const auto lock = lockDrives();
    auto parsed = parse(path);
    if (!parsed)
        return std::nullopt;
    // The letter is kept as written, so "c:x" gives a result starting "c:\".
    String out = String(1, parsed->letter) + u":\\";
    for (size_t i = 0; i < parsed->names.size(); ++i)
        out += (i ? u"\\" : u"") + parsed->names[i];
    if (parsed->trailing)
        out += u'\\';
    return out;
}

std::optional<fs::path> toNativePath(StringView p) {
    const auto lock = lockDrives();
    auto parsed = parse(p);
    if (!parsed)
        return std::nullopt;
    const auto& folder = driveState().folders[static_cast<size_t>(parsed->drive)];
    if (!folder)
        return std::nullopt;
    fs::path out = *folder;
    // lstat counts a link whose target is missing as present. On a miss, a case-free match is
    // looked up only for ENOENT. Once a name is found neither way, probing stops and the rest of
    // the names are appended as given.
    bool probing = true;
    for (const String& name : parsed->names) {
        std::string native = toUtf8(name);
        if (probing) {
            struct stat st {};
            if (::lstat((out / native).c_str(), &st) != 0) {
                int failure = errno;
                auto found = failure == ENOENT ? findNoCase(out, name) : std::nullopt;
                if (found)
                    native = std::move(*found);
                else
                    probing = false;
            }
        }
        out /= native;
    }
    if (parsed->trailing)
        out /= "";
    return out;
}

std::optional<String> toWindowsPath(const fs::path& nativePath) {
    const auto lock = lockDrives();
    auto path = fs::absolute(nativePath).lexically_normal();
    std::optional<String> best;
    size_t bestLen = 0;
    for (int i = 0; i < 26; ++i) {
        const auto& folder = driveState().folders[static_cast<size_t>(i)];
        if (!folder)
            continue;
        auto rel = path.lexically_relative(*folder);
        if (rel.empty() || *rel.begin() == "..")
            continue;
        // The mapped folder with the longest text wins: with Z: on "/" and C: on "/srv/site",
        // "/srv/site/a" gives "C:\a". Because the test is "<=", ties keep the lower letter.
        size_t len = folder->string().size();
        if (best && len <= bestLen)
            continue;
        // A result of "." means the drive's folder itself, which gives "X:\".
        std::string r = rel == "." ? "" : rel.string();
        while (!r.empty() && r.back() == '/')
            r.pop_back();
        for (auto& c : r)
            if (c == '/')
                c = '\\';
        // A trailing backslash is added only when the input ended in '/' and the result is below
        // the root.
        bool trailing = !nativePath.empty() && nativePath.string().back() == '/' && !r.empty();
        best = String(1, char16_t(u'A' + i)) + u":\\" + fromUtf8(r) + (trailing ? u"\\" : u"");
        bestLen = len;
    }
    return best;
}

} // namespace zova::win32

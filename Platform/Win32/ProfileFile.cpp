#include "ProfileFile.h"

#include "../Automation/AutomationError.h"
#include "../Files/AtomicFile.h"
#include "../Files/FileAccess.h"
#include "../Files/FolderLock.h"
#include "CodePage.h"
#include "DriveMap.h"

namespace zova::win32 {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

StringView trim(StringView s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool hasLineBreak(StringView s) {
    return s.find_first_of(u"\r\n") != StringView::npos;
}

// The section name of a "[name]" line.
std::optional<StringView> sectionName(StringView line) {
    line = trim(line);
    if (line.empty() || line.front() != u'[')
        return std::nullopt;
    const size_t close = line.find(u']');
    if (close == StringView::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

// A value as the reader gives it: without one pair of enclosing double quotes.
StringView unquote(StringView value) {
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

bool ProfileText::isSectionLine(StringView line) {
    return sectionName(line).has_value();
}

std::optional<ProfileText::Entry> ProfileText::keyLine(StringView line) {
    const size_t eq = line.find(u'=');
    if (eq == StringView::npos || isSectionLine(line))
        return std::nullopt;
    return Entry{trim(line.substr(0, eq)), unquote(trim(line.substr(eq + 1)))};
}

ProfileText::ProfileText(StringView text) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of(u"\r\n", start);
        if (end == StringView::npos) {
            lines_.push_back({String(text.substr(start)), {}});
            break;
        }
        const size_t endLength =
            text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1;
        lines_.push_back(
            {String(text.substr(start, end - start)), String(text.substr(end, endLength))});
        start = end + endLength;
    }
}

std::optional<size_t> ProfileText::findSection(StringView section) const {
    section = trim(section);
    for (size_t i = 0; i < lines_.size(); ++i)
        if (auto name = sectionName(lines_[i].text); name && equalsNoCase(*name, section))
            return i;
    return std::nullopt;
}

String ProfileText::lineEnd() const {
    for (const auto& line : lines_)
        if (!line.end.empty())
            return line.end;
    return u"\r\n";
}

std::optional<String> ProfileText::get(StringView section, StringView key) const {
    std::optional<String> found;
    key = trim(key);
    forEachKey(section, [&](StringView k, StringView value) {
        if (!found && equalsNoCase(k, key))
            found = String(value);
    });
    return found;
}

bool ProfileText::canHold(StringView section, StringView key, StringView value) {
    section = trim(section);
    key = trim(key);
    return !section.empty() && !key.empty() && !hasLineBreak(section) && !hasLineBreak(key) &&
           !hasLineBreak(value) && section.find(u']') == StringView::npos &&
           key.find(u'=') == StringView::npos && key.front() != u'[' && key.front() != u';';
}

bool ProfileText::set(StringView section, StringView key, StringView value) {
    if (!canHold(section, key, value))
        return false;
    section = trim(section);
    key = trim(key);
    const String line = String(key) + u"=" + String(value);
    const String end = lineEnd();
    // A last line without a line end gets one before anything follows it.
    auto insert = [&](size_t at, std::initializer_list<String> texts) {
        if (at == lines_.size() && at > 0 && lines_[at - 1].end.empty())
            lines_[at - 1].end = end;
        std::vector<Line> added;
        for (const auto& text : texts)
            added.push_back({text, end});
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    };
    auto header = findSection(section);
    if (!header) {
        insert(lines_.size(), {u"[" + String(section) + u"]", line});
        return true;
    }
    size_t insertAt = *header + 1;
    for (size_t i = *header + 1; i < lines_.size() && !isSectionLine(lines_[i].text); ++i) {
        if (auto k = keyLine(lines_[i].text)) {
            if (equalsNoCase(k->key, key)) {
                lines_[i].text = line;
                return true;
            }
            insertAt = i + 1;
        }
    }
    insert(insertAt, {line});
    return true;
}

String ProfileText::text() const {
    String out;
    for (const auto& line : lines_)
        out += line.text + line.end;
    return out;
}

namespace {

std::optional<ProfileText> profileTextOf(const files::FileBytes& read,
                                         String (*decode)(std::string_view)) {
    if (read.result == files::ReadResult::Read)
        return ProfileText(decode(read.bytes));
    if (read.result == files::ReadResult::Missing || read.result == files::ReadResult::NoFolder)
        return ProfileText();
    return std::nullopt;
}

} // namespace

std::optional<ProfileText> loadProfileText(const std::filesystem::path& file,
                                           String (*decode)(std::string_view)) {
    return profileTextOf(files::readRegularFile(file), decode);
}

std::optional<ProfileText> loadProfileText(const files::ReachedName& file,
                                           String (*decode)(std::string_view)) {
    return profileTextOf(files::readRegularFile(file), decode);
}

ProfileText readProfileFile(StringView fileName) {
    auto path = toNativePath(fileName);
    return path ? loadProfileText(*path, fromCodePage).value_or(ProfileText()) : ProfileText();
}

String getProfileString(StringView section, StringView key, StringView defaultValue, size_t size,
                        StringView fileName) {
    String value = readProfileFile(fileName).get(section, key).value_or(String(defaultValue));
    if (size == 0)
        return {};
    if (value.size() > size - 1)
        value.resize(size - 1);
    return value;
}

bool writeProfileString(StringView section, StringView key, StringView value, StringView fileName) {
    auto path = toNativePath(fileName);
    if (!path || !ProfileText::canHold(section, key, value))
        return false;
    try {
        // Read and rewritten in the folder that the path was walked to once, under its lock.
        const files::ReachedName file = files::reachOrThrow(*path, fileName);
        const files::FolderLock lock(file, toUtf8(fileName));
        auto profile = loadProfileText(file, fromCodePage);
        if (!profile || !profile->set(section, key, value))
            return false;
        files::RewriteOptions options;
        options.shownName = String(fileName);
        files::rewriteFile(file, toCodePage(profile->text()), options);
    } catch (const AutomationError&) {
        return false;
    }
    return true;
}

std::unique_ptr<files::FolderLock> lockProfileFile(StringView fileName) {
    const auto path = toNativePath(fileName);
    if (!path)
        return nullptr;
    const files::Walk walk = files::walkTo(*path);
    if (!walk.reached)
        return nullptr;
    auto lock = std::make_unique<files::FolderLock>(*walk.reached, toUtf8(fileName));
    return lock->held() ? std::move(lock) : nullptr;
}

} // namespace zova::win32

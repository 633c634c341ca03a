#include "ProfileFile.h"

#include "../Automation/AutomationError.h"
#include "AtomicFile.h"
#include "CodePage.h"
#include "DriveMap.h"

#include <fstream>
#include <iterator>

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

struct KeyLine {
    StringView key;
    StringView value;
};

std::optional<KeyLine> keyLine(StringView line) {
    const size_t eq = line.find(u'=');
    if (eq == StringView::npos || sectionName(line))
        return std::nullopt;
    return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

} // namespace

ProfileText::ProfileText(StringView text) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of(u"\r\n", start);
        if (end == StringView::npos) {
            lines_.emplace_back(text.substr(start));
            break;
        }
        lines_.emplace_back(text.substr(start, end - start));
        start =
            end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
}

std::optional<size_t> ProfileText::findSection(StringView section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (auto name = sectionName(lines_[i]); name && equalsNoCase(*name, trim(section)))
            return i;
    return std::nullopt;
}

std::optional<String> ProfileText::get(StringView section, StringView key) const {
    auto header = findSection(section);
    if (!header)
        return std::nullopt;
    for (size_t i = *header + 1; i < lines_.size() && !sectionName(lines_[i]); ++i)
        if (auto k = keyLine(lines_[i]); k && equalsNoCase(k->key, trim(key)))
            return String(k->value);
    return std::nullopt;
}

bool ProfileText::set(StringView section, StringView key, StringView value) {
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) ||
        hasLineBreak(value) || section.find(u']') != StringView::npos ||
        key.find(u'=') != StringView::npos || key.front() == u'[' || key.front() == u';')
        return false;
    const String line = String(key) + u"=" + String(trim(value));
    auto header = findSection(section);
    if (!header) {
        lines_.push_back(u"[" + String(section) + u"]");
        lines_.push_back(line);
        return true;
    }
    size_t insertAt = *header + 1;
    for (size_t i = *header + 1; i < lines_.size() && !sectionName(lines_[i]); ++i) {
        if (auto k = keyLine(lines_[i])) {
            if (equalsNoCase(k->key, key)) {
                lines_[i] = line;
                return true;
            }
            insertAt = i + 1;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
    return true;
}

String ProfileText::text() const {
    String out;
    for (const auto& line : lines_)
        out += line + u"\r\n";
    return out;
}

std::optional<ProfileText> loadProfileText(const std::filesystem::path& file,
                                           String (*decode)(std::string_view)) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return ec ? std::nullopt : std::optional<ProfileText>(ProfileText());
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return ProfileText(decode(bytes));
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
    if (!path)
        return false;
    auto profile = loadProfileText(*path, fromCodePage);
    if (!profile || !profile->set(section, key, value))
        return false;
    try {
        writeFileAtomically(*path, toCodePage(profile->text()));
    } catch (const AutomationError&) {
        return false;
    }
    return true;
}

} // namespace zova::win32

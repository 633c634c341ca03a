/*
 * Implements the utility methods. Path tests map a Windows drive path through win32::toNativePath
 * and report false when no mapped drive holds it; file-system errors land in an error_code, so a
 * failing query also gives false instead of throwing. Name handling works on the UTF-16 text
 * itself, with two helpers that recognise separators and reserved device names. Messages and fonts
 * are handed on to the forms layer.
 */
#include "SharedUtility.h"

#include "../Forms/Form.h"
#include "../Forms/Presenter.h"
#include "../Win32/DriveMap.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace zova::outside {

namespace {

// Both kinds of slash separate names, so "a/b.txt" and "a\b.txt" give the same result.
bool isSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

// The names that Windows keeps for devices, with or without an extension.
bool isDeviceName(StringView name) {
    static constexpr std::array<std::u16string_view, 4> plain{u"con", u"prn", u"aux", u"nul"};
    // The stem is the text before the first dot, lowercased, with trailing blanks removed. When
    // there is no dot, find returns npos and the whole name is kept. For example, "Con .txt" gives
    // "con", which is reserved.
    String stem = toLowerAscii(name.substr(0, name.find(u'.')));
    while (!stem.empty() && stem.back() == u' ')
        stem.pop_back();
    for (auto d : plain)
        if (stem == d)
            return true;
    // Only a single digit 1 to 9 counts, so "com1" is reserved but "com0" and "com10" (five
    // letters) are not.
    return stem.size() == 4 && (stem.starts_with(u"com") || stem.starts_with(u"lpt")) &&
           stem[3] >= u'1' && stem[3] <= u'9';
}

} // namespace

SharedUtility::SharedUtility(String applicationTitle)
    : applicationTitle_(std::move(applicationTitle)) {}

bool SharedUtility::FolderExists(StringView path) const {
    // An empty result means that no mapped drive holds the path.
    auto native = win32::toNativePath(path);
    std::error_code ec;
    return native && std::filesystem::is_directory(*native, ec);
}

bool SharedUtility::FileExists(StringView path) const {
    auto native = win32::toNativePath(path);
    std::error_code ec;
    // The same error_code serves both queries; an existing entry that is a directory does not
    // count as a file.
    return native && std::filesystem::exists(*native, ec) &&
           !std::filesystem::is_directory(*native, ec);
}

String SharedUtility::QuoteValue(StringView text) const {
    return u"\"" + String(text) + u"\"";
}

// The loop looks backward for the last separator, or for the ":" of a drive prefix. For
// "C:\w\x.htm" it finds the backslash at index 4, so nameStart is 5, and the dot at 6 gives
// ".htm". For "d.x\name", the dot lies before nameStart, so the result is empty; "a." is also
// empty, because its dot ends the text.
String SharedUtility::GetFileExtension(StringView fileName) const {
    size_t nameStart = 0;
    for (size_t i = fileName.size(); i > 0; --i) {
        if (isSeparator(fileName[i - 1]) || (i == 2 && fileName[1] == u':')) {
            nameStart = i;
            break;
        }
    }
    auto dot = fileName.rfind(u'.');
    if (dot == StringView::npos || dot < nameStart || dot + 1 == fileName.size())
        return {};
    return String(fileName.substr(dot));
}

String SharedUtility::AddBackslash(StringView path) const {
    String out(path);
    // An empty path becomes a lone "\".
    if (out.empty() || out.back() != u'\\')
        out += u'\\';
    return out;
}

bool SharedUtility::IsValidFileName(Variant& name) const {
    if (name.type() != VarType::String)
        return false;
    String text = name.toString();
    // An empty name or one over 255 units fails. Each unit is then tested against the control
    // characters below 32 and the nine reserved punctuation marks.
    if (text.empty() || text.size() > 255)
        return false;
    for (char16_t c : text)
        if (c < 32 || StringView(u"\\/:*?\"<>|").find(c) != StringView::npos)
            return false;
    // Windows drops a final dot or blank, so such a name would not be the one asked for.
    if (text.back() == u'.' || text.back() == u' ')
        return false;
    return !isDeviceName(text);
}

String SharedUtility::FilterNumericKey(int16_t keyCode) const {
    // Only the codes '0' to '9' pass through as one character; every other key gives an empty
    // string.
    if (keyCode >= '0' && keyCode <= '9')
        return String(1, static_cast<char16_t>(keyCode));
    return {};
}

void SharedUtility::ShowMessage(StringView title, StringView message, int32_t style) const {
    // An empty title falls back to the title that was given when this object was constructed.
    forms::MsgBox(message, style, title.empty() ? StringView(applicationTitle_) : title);
}

void SharedUtility::ApplyFont(forms::Form& form, StringView fontName) const {
    if (!fontName.empty())
        form.applyFontName(String(fontName));
}

} // namespace zova::outside

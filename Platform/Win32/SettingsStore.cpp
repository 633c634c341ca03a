#include "SettingsStore.h"

#include "../Automation/AutomationError.h"
#include "../Automation/ClassRegistry.h"
#include "../Files/AtomicFile.h"
#include "ProfileFile.h"

namespace zova::win32 {

namespace {

void appendEscaped(std::string& out, unsigned char byte) {
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

// A name or value as it stands in the application's file: "%", the characters that make
// the profile's structure, line breaks, and blanks and double quotes at either end
// written as %XX, so that it reads back as it was.
String escapeEntry(StringView text) {
    std::string out;
    const std::string utf8 = toUtf8(text);
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const bool atEnd = i == 0 || i + 1 == utf8.size();
        if (c < 0x20 || c == '%' || c == '[' || c == ']' || c == '=' || c == ';' ||
            ((c == ' ' || c == '"') && atEnd))
            appendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return fromUtf8(out);
}

String unescapeEntry(StringView text) {
    const std::string in = toUtf8(text);
    std::string out;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '%' && i + 2 < in.size() && digit(in[i + 1]) >= 0 && digit(in[i + 2]) >= 0) {
            out += static_cast<char>(digit(in[i + 1]) * 16 + digit(in[i + 2]));
            i += 2;
        } else {
            out += in[i];
        }
    }
    return fromUtf8(out);
}

// The application's file: its name in lower case, every byte but letters, digits, "-"
// and "_" written as %XX, so that no name leaves the store's folder.
std::filesystem::path applicationFile(StringView appName) {
    std::string name;
    for (unsigned char c : toUtf8(toLowerAscii(appName))) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            name += static_cast<char>(c);
        else
            appendEscaped(name, c);
    }
    return settingsFolder() / (name + ".ini");
}

bool anyEmpty(StringView a, StringView b, StringView c) {
    return a.empty() || b.empty() || c.empty();
}

} // namespace

std::filesystem::path settingsFolder() {
    return configHome() / "zova" / "settings";
}

String getSetting(StringView appName, StringView section, StringView key, StringView defaultValue) {
    if (anyEmpty(appName, section, key))
        return String(defaultValue);
    auto settings = loadProfileText(applicationFile(appName), fromUtf8);
    if (!settings)
        return String(defaultValue);
    auto value = settings->get(escapeEntry(section), escapeEntry(key));
    return value ? unescapeEntry(*value) : String(defaultValue);
}

files::FolderLock lockSettingsStore(StringView appName) {
    std::error_code ec;
    std::filesystem::create_directories(settingsFolder(), ec);
    return files::FolderLock(settingsFolder(), applicationFile(appName).string());
}

void saveSetting(StringView appName, StringView section, StringView key, StringView value) {
    if (anyEmpty(appName, section, key))
        throw AutomationError(err::InvalidCall);
    const auto file = applicationFile(appName);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw AutomationError(err::PathNotFound, standardErrorText(err::PathNotFound) + u": " +
                                                     fromUtf8(file.parent_path().string()));
    // Read and rewritten in the folder that the path was walked to once, under its lock.
    const files::ReachedName reached = files::reachOrThrow(file, fromUtf8(file.string()));
    const files::FolderLock lock(reached, file.string());
    auto settings = loadProfileText(reached, fromUtf8);
    if (!settings)
        throw AutomationError(err::PathFileAccess, standardErrorText(err::PathFileAccess) + u": " +
                                                       fromUtf8(file.string()));
    settings->set(escapeEntry(section), escapeEntry(key), escapeEntry(value));
    files::rewriteFile(reached, toUtf8(settings->text()));
}

} // namespace zova::win32

#include "PickedPath.h"

#include "../Win32/DriveMap.h"

namespace zova::forms {

namespace {

bool hasDrive(StringView given) {
    return given.size() >= 2 && given[1] == u':';
}

} // namespace

bool writtenAsDrivePath(StringView given) {
    return hasDrive(given) || given.find(u'\\') != StringView::npos;
}

PickedPath pickedPath(StringView given, const std::filesystem::path& base) {
    PickedPath picked;
    if (hasDrive(given)) {
        picked.native = win32::toNativePath(given);
        if (picked.native)
            picked.drivePath = win32::fullDrivePath(given).value_or(String(given));
        return picked;
    }
    std::error_code ec;
    auto folder =
        base.empty() ? std::filesystem::current_path(ec) : std::filesystem::absolute(base, ec);
    if (ec)
        return picked;
    if (writtenAsDrivePath(given))
        if (auto onDrive = win32::toWindowsPath(folder)) {
            // "\\w" from the drive's root, "sub\page.inc" from the folder.
            String full = given.front() == u'\\'      ? onDrive->substr(0, 2)
                          : onDrive->ends_with(u'\\') ? *onDrive
                                                      : *onDrive + u'\\';
            return pickedPath(full + String(given));
        }
    auto native = std::filesystem::absolute(folder / std::filesystem::path(toUtf8(given)), ec);
    if (ec)
        return picked;
    picked.native = native;
    picked.drivePath = win32::toWindowsPath(native);
    return picked;
}

String unmappedPathMessage(StringView given) {
    String drives;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        if (auto folder = win32::driveFolder(letter))
            drives += (drives.empty() ? u"" : u", ") + String(1, letter) + u": (" +
                      fromUtf8(folder->string()) + u")";
    return u"No mapped drive holds " + String(given) +
           (drives.empty() ? String(u"; no drive is mapped")
                           : u"; the mapped drives are " + drives);
}

} // namespace zova::forms

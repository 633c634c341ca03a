#include "AnchorList.h"

#include "RelativeLinks.h"

#include "Modules/Common/BackupFile.h"
#include "Platform/Automation/AutomationError.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/DriveMap.h"
#include "Platform/Win32/FileAccess.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace zova::linkmoor {

namespace {

bool blank(StringView line) {
    return line.find_first_not_of(u' ') == StringView::npos;
}

// Creates the missing file empty; the failure is the caller's.
void createEmpty(const std::filesystem::path& file, StringView fileName) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
        win32::throwFileError(errno, fileName);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

void LoadAnchorList(forms::ComboBox& anchorBox, StringView fileName) {
    const auto file = win32::toNativePath(fileName);
    if (!file)
        return;
    const win32::FileBytes read = win32::readRegularFile(*file);
    if (read.result == win32::ReadResult::Missing)
        createEmpty(*file, fileName);
    if (read.result != win32::ReadResult::Read)
        return;
    const String text = win32::fromCodePage(read.bytes);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u'\r', start);
        if (end == String::npos)
            end = text.size();
        const StringView line = StringView(text).substr(start, end - start);
        if (!blank(line))
            anchorBox.addItem(String(line));
        start = end + 1;
        if (start < text.size() && text[start] == u'\n')
            ++start;
    }
}

void AddAnchor(forms::ComboBox& anchorBox, StringView fileName) {
    const String anchor = anchorBox.text();
    if (anchor.empty() || HasParentPath(anchor))
        return;
    anchorBox.setTag(String());
    for (int32_t i = 0; i < anchorBox.listCount(); ++i) {
        if (anchorBox.list(i) == anchor) {
            anchorBox.setTag(u"found");
            break;
        }
    }
    if (anchorBox.tag() == u"found")
        return;
    anchorBox.addItem(anchor);
    SaveAnchorList(fileName, anchorBox);
}

void SaveAnchorList(StringView fileName, const forms::ComboBox& anchorBox) {
    String text;
    for (int32_t i = 0; i < anchorBox.listCount(); ++i)
        text += anchorBox.list(i) + u"\r\n";
    try {
        common::rewriteWithBackup(fileName, win32::toCodePage(text));
    } catch (const AutomationError&) {
    }
}

} // namespace zova::linkmoor

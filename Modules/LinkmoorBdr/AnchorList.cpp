#include "AnchorList.h"

#include "RelativeLinks.h"

#include "Modules/Common/BackupFile.h"
#include "Platform/Automation/AutomationError.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/DriveMap.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zova::linkmoor {

namespace {

namespace fs = std::filesystem;

bool blank(StringView line) {
    return line.find_first_not_of(u' ') == StringView::npos;
}

// Creates the missing file empty; the failure is the caller's.
void createEmpty(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out)
        throw AutomationError(err::PermissionDenied, standardErrorText(err::PermissionDenied) +
                                                         u": " + fromUtf8(file.string()));
}

} // namespace

void LoadAnchorList(forms::ComboBox& anchorBox, StringView fileName) {
    const auto file = win32::toNativePath(fileName);
    if (!file)
        return;
    std::error_code ec;
    if (!fs::exists(*file, ec)) {
        if (!fs::is_directory(file->parent_path(), ec))
            return;
        createEmpty(*file);
        return;
    }
    if (!fs::is_regular_file(*file, ec))
        return;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const String text = win32::fromCodePage(bytes);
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

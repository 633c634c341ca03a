#include "AnchorList.h"

#include "RelativeLinks.h"

#include "Modules/Common/BackupFile.h"
#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/FileAccess.h"
#include "Platform/Forms/ComboBox.h"
#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/DriveMap.h"

#include <filesystem>
#include <vector>

namespace zova::linkmoor {

namespace {

bool blank(StringView line) {
    return line.find_first_not_of(u' ') == StringView::npos;
}

// The anchors of the file's text: every line that is not blank, as it stands. A line ends
// at CR LF or at a lone CR.
std::vector<String> anchorsOf(const String& text) {
    std::vector<String> anchors;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u'\r', start);
        if (end == String::npos)
            end = text.size();
        const StringView line = StringView(text).substr(start, end - start);
        if (!blank(line))
            anchors.emplace_back(line);
        start = end + 1;
        if (start < text.size() && text[start] == u'\n')
            ++start;
    }
    return anchors;
}

} // namespace

void LoadAnchorList(forms::ComboBox& anchorBox, StringView fileName) {
    const auto file = win32::toNativePath(fileName);
    if (!file)
        return;
    const files::FileBytes read = common::readOrCreateListFile(*file, fileName);
    if (read.result != files::ReadResult::Read)
        return;
    for (String& anchor : anchorsOf(win32::fromCodePage(read.bytes)))
        anchorBox.addItem(std::move(anchor));
}

void AddAnchor(forms::ComboBox& anchorBox, StringView fileName) {
    const String anchor = anchorBox.text();
    // A line break would make the anchor several lines of the file, several anchors.
    if (anchor.empty() || HasParentPath(anchor) || anchor.find_first_of(u"\r\n") != String::npos)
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

void SaveAnchorList(StringView fileName, forms::ComboBox& anchorBox) {
    try {
        common::saveListFile(fileName, anchorBox, anchorsOf);
    } catch (const AutomationError&) {
    }
}

} // namespace zova::linkmoor

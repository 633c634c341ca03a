#include "ModTavFiles.h"

#include "Modules/Common/BackupFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Files/FileAccess.h"
#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/DriveMap.h"

#include <vector>

namespace zova::ssi {

namespace {

bool onlyBlanks(StringView line) {
    return line.find_first_not_of(u' ') == StringView::npos;
}

// The file's lines; a line ends with CR LF, or with a lone CR or LF.
std::vector<String> linesOf(const String& text) {
    std::vector<String> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// The labels of the file's text: its lines that hold more than blanks.
std::vector<String> labelsOf(const String& text) {
    std::vector<String> labels;
    for (String& line : linesOf(text))
        if (!onlyBlanks(line))
            labels.push_back(std::move(line));
    return labels;
}

} // namespace

LabelListSource LoadLabelList(forms::ComboBox& list, StringView path) {
    if (path.empty())
        return LabelListSource::NoFile;
    const auto file = win32::toNativePath(path);
    if (!file)
        throw AutomationError(err::PathNotFound,
                              standardErrorText(err::PathNotFound) + u": " + String(path));
    files::FileBytes read;
    try {
        // A missing file is created empty.
        read = common::readOrCreateListFile(*file, path);
    } catch (const AutomationError&) {
        return LabelListSource::Unread;
    }
    switch (read.result) {
    case files::ReadResult::NoFolder:
        throw AutomationError(err::PathNotFound,
                              standardErrorText(err::PathNotFound) + u": " + String(path));
    case files::ReadResult::NotRegular:
        // A folder, FIFO or device is never read (a FIFO would wait for a writer).
        throw AutomationError(err::PathFileAccess, standardErrorText(err::PathFileAccess) + u": " +
                                                       String(path) + u" is not a regular file");
    case files::ReadResult::Missing: // created by now
    case files::ReadResult::Unreadable:
    case files::ReadResult::Read:
        break;
    }
    std::vector<forms::ItemList::NewItem> labels;
    for (String& label : labelsOf(win32::fromCodePage(read.bytes)))
        labels.push_back({std::move(label), 0});
    list.addItems(std::move(labels));
    return read.result == files::ReadResult::Read ? LabelListSource::WholeFile
                                                  : LabelListSource::Unread;
}

void AddLabel(forms::ComboBox& list, StringView path, LabelListSource source) {
    const String label = list.text();
    if (label.empty())
        return;
    for (int32_t i = 0; i < list.listCount(); ++i)
        if (list.list(i) == label)
            return;
    list.addItem(label);
    if (source == LabelListSource::WholeFile)
        SaveLabelList(path, list);
}

void SaveLabelList(StringView path, forms::ComboBox& list) {
    try {
        common::saveListFile(path, list, labelsOf);
    } catch (const AutomationError&) {
        // The file stays as it was; the label is inserted all the same.
    }
}

} // namespace zova::ssi

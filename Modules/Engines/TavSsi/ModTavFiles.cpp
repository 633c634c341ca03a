#include "ModTavFiles.h"

#include "Modules/Common/BackupFile.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Win32/AtomicFile.h"
#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/DriveMap.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zova::ssi {

namespace {

namespace fs = std::filesystem;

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

} // namespace

LabelListSource LoadLabelList(forms::ComboBox& list, StringView path) {
    if (path.empty())
        return LabelListSource::NoFile;
    const auto file = win32::toNativePath(path);
    std::error_code ec;
    if (!file || !fs::is_directory(file->parent_path(), ec))
        throw AutomationError(err::PathNotFound);
    if (!fs::exists(*file, ec)) {
        // A new, empty label file.
        try {
            win32::writeFileAtomically(*file, {});
        } catch (const AutomationError&) {
            return LabelListSource::Unread;
        }
    }
    if (fs::is_directory(*file, ec))
        return LabelListSource::Unread;
    std::ifstream in(*file, std::ios::binary);
    if (!in.is_open())
        return LabelListSource::Unread;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const bool whole = !in.bad();
    for (const String& line : linesOf(win32::fromCodePage(bytes)))
        if (!onlyBlanks(line))
            list.addItem(line);
    return whole ? LabelListSource::WholeFile : LabelListSource::Unread;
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

void SaveLabelList(StringView path, const forms::ComboBox& list) {
    String text;
    for (int32_t i = 0; i < list.listCount(); ++i)
        text += list.list(i) + u"\r\n";
    try {
        common::rewriteWithBackup(path, win32::toCodePage(text));
    } catch (const AutomationError&) {
        // The file stays as it was; the label is inserted all the same.
    }
}

} // namespace zova::ssi

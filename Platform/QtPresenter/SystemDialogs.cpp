// The system's dialogs: message boxes with the style's buttons, icon and default button
// answered with the runtime's numbers; input boxes; the file, colour and folder dialogs,
// which show the person Linux folders and give the controls drive paths.
#include "DriveLookIn.h"
#include "DrivePathDialog.h"
#include "FormWindow.h"
#include "Looks.h"
#include "QtPresenter.h"
#include "ToolkitLanguage.h"

#include "Platform/Forms/Form.h"
#include "Platform/Forms/PickedPath.h"
#include "Platform/Win32/DriveMap.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <vector>

namespace zova::forms {

namespace {

QMessageBox::StandardButton qtButton(int16_t answer) {
    switch (answer) {
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(int32_t style) {
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString lines(StringView text) {
    QString s = qs(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

// "Scripts (*.js)|*.js|All files|*.*" as the dialog's name filters.
QStringList nameFilters(StringView filter) {
    QStringList out;
    for (const auto& type : forms::fileTypes(filter)) {
        QString patterns = qs(type.patterns);
        patterns.replace(';', ' ');
        out << qs(type.description).trimmed() + " (" + patterns.trimmed() + ")";
    }
    return out;
}

// The folder of the file system that a drive path names, when it is there.
std::optional<QString> nativeFolder(StringView windowsPath) {
    if (windowsPath.empty())
        return std::nullopt;
    auto native = win32::toNativePath(windowsPath);
    std::error_code ec;
    if (native && std::filesystem::is_directory(*native, ec))
        return QString::fromStdString(native->string());
    return std::nullopt;
}

// Where a picker opens: the folder asked for, else the root of the current drive, else
// the first mapped drive, so that what the person picks lies on a drive. Never the
// process's working folder, which the control did not name.
std::optional<QString> startFolder(StringView windowsPath) {
    if (auto folder = nativeFolder(windowsPath))
        return folder;
    if (String current = win32::CurDir(); current.size() >= 3)
        if (auto folder = nativeFolder(StringView(current).substr(0, 3)))
            return folder;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        std::error_code ec;
        if (auto root = win32::driveFolder(letter);
            root && std::filesystem::is_directory(*root, ec))
            return QString::fromStdString(root->string());
    }
    return std::nullopt;
}

// The language of the toolkit's own texts (buttons, labels) in a dialog that a form opens:
// the form's. Over no form, the toolkit's English.
int32_t languageOver(const FormWindow* window) {
    return window && window->form().showsFrench() ? 1 : 2;
}

String leafOf(StringView windowsPath) {
    auto cut = windowsPath.find_last_of(u"\\/:");
    return String(cut == StringView::npos ? windowsPath : windowsPath.substr(cut + 1));
}

} // namespace

std::optional<String> QtPresenter::pickedDrivePath(QFileDialog& dialog) {
    showDrivePaths(dialog);
    while (runDialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        String chosen = zs(dialog.selectedFiles().first());
        if (auto picked = pickedPath(chosen); picked.drivePath)
            return picked.drivePath;
        messageBox(applicationTitle, unmappedPathMessage(chosen), vbExclamation);
    }
    return std::nullopt;
}

template <class D> int QtPresenter::runDialog(D& dialog) {
    syncAll();
    if (onDialog_)
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            if (auto hook = onDialog_)
                hook(dialog);
        });
    const int result = dialog.exec();
    // The keyboard goes back to the form below, with or without a window manager.
    if (FormWindow* below = topWindow())
        below->activateWindow();
    return result;
}

int16_t QtPresenter::messageBox(StringView title, StringView text, int32_t style) {
    requireOwnThread();
    if (takePicture_)
        return cautiousAnswer(style);
    const auto buttons = styleButtons(style);
    ToolkitLanguage shown(languageOver(topWindow()));
    QMessageBox box(iconOf(style), qs(title), lines(text), QMessageBox::NoButton, owner());
    std::vector<QAbstractButton*> made;
    for (int16_t answer : buttons) {
        made.push_back(box.addButton(qtButton(answer)));
        if (answer == defaultAnswer(style))
            box.setDefaultButton(static_cast<QPushButton*>(made.back()));
        if (answer == dismissAnswer(style))
            box.setEscapeButton(made.back());
    }
    runDialog(box);
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return buttons[i];
    return cautiousAnswer(style); // closed without an answer
}

std::optional<String> QtPresenter::inputBox(StringView title, StringView prompt,
                                            StringView defaultText) {
    requireOwnThread();
    if (takePicture_)
        return std::nullopt;
    ToolkitLanguage shown(languageOver(topWindow()));
    QInputDialog dialog(owner());
    dialog.setWindowTitle(qs(title));
    dialog.setLabelText(lines(prompt));
    dialog.setTextValue(qs(defaultText));
    if (runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return zs(dialog.textValue());
}

std::optional<String> QtPresenter::pickFile(const FileRequest& request) {
    requireOwnThread();
    if (takePicture_)
        return std::nullopt;
    constexpr int32_t overwritePrompt = 0x2;
    constexpr int32_t fileMustExist = 0x1000;
    ToolkitLanguage shown(request.language);
    DrivePathDialog dialog(owner());
    dialog.setWindowTitle(
        request.title.empty()
            ? QCoreApplication::translate("QFileDialog", request.save ? "Save As" : "Open")
            : qs(request.title));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!request.save && (request.flags & fileMustExist) ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
    if (request.save && !(request.flags & overwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        // The list shows each filter's description as the author wrote it: a description
        // that names its patterns does not show them twice.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        qsizetype index = std::clamp<qsizetype>(request.filterIndex, 1, filters.size()) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(qs(request.defaultExt));
    // The folder: the request's initial folder, else the folder of the file it names.
    String fileName = request.fileName;
    auto folder = nativeFolder(request.initDir);
    if (!folder && !fileName.empty()) {
        auto cut = fileName.find_last_of(u"\\");
        if (cut != String::npos)
            folder = nativeFolder(StringView(fileName).substr(0, cut));
    }
    if (!folder)
        folder = startFolder(u"");
    if (folder)
        dialog.setDirectory(*folder);
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("QFileDialog", "File &name:"));
    if (!fileName.empty())
        dialog.selectFile(qs(leafOf(fileName)));
    return pickedDrivePath(dialog);
}

std::optional<int32_t> QtPresenter::pickColor(int32_t initial, int32_t) {
    requireOwnThread();
    if (takePicture_)
        return std::nullopt;
    ToolkitLanguage shown(languageOver(topWindow()));
    QColorDialog dialog(explicitColour(initial).value_or(Qt::black), owner());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return modelColour(dialog.selectedColor());
}

std::optional<String> QtPresenter::pickFolder(StringView title, StringView initial,
                                              int32_t language) {
    requireOwnThread();
    if (takePicture_)
        return std::nullopt;
    ToolkitLanguage shown(language);
    DrivePathDialog dialog(owner());
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setWindowTitle(title.empty() ? QString("Browse for Folder") : lines(title));
    if (auto folder = startFolder(initial))
        dialog.setDirectory(*folder);
    return pickedDrivePath(dialog);
}

} // namespace zova::forms

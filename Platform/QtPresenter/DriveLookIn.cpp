#include "DriveLookIn.h"

#include "Looks.h"

#include "Platform/Win32/DriveMap.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLayout>
#include <QSignalBlocker>

#include <filesystem>
#include <memory>

namespace zova::forms {

namespace {

// The folder and those above it up to its drive's root, as (drive path, folder) pairs.
QList<std::pair<QString, QString>> foldersUpToTheRoot(const QString& folder) {
    QList<std::pair<QString, QString>> out;
    std::filesystem::path here = folder.toStdString();
    for (;;) {
        auto drivePath = win32::toWindowsPath(here);
        if (!drivePath)
            break;
        out.append({qs(*drivePath), QString::fromStdString(here.string())});
        if (drivePath->size() <= 3 || here == here.parent_path())
            break;
        here = here.parent_path();
    }
    if (out.isEmpty())
        out.append({folder, folder});
    return out;
}

void fill(QComboBox& box, const QString& folder) {
    const QSignalBlocker quiet(&box);
    box.clear();
    for (const auto& [shown, native] : foldersUpToTheRoot(folder))
        box.addItem(shown, native);
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        auto root = win32::driveFolder(letter);
        QString shown = QString(QChar(letter)) + ":\\";
        if (root && box.findText(shown) < 0)
            box.addItem(shown, QString::fromStdString(root->string()));
    }
    box.setCurrentIndex(0);
}

} // namespace

void showDrivePaths(QFileDialog& dialog) {
    auto* own = dialog.findChild<QComboBox*>("lookInCombo");
    QLayout* layout = own && own->parentWidget() ? own->parentWidget()->layout() : nullptr;
    if (!layout)
        return;
    auto* box = new QComboBox(own->parentWidget());
    box->setObjectName("driveLookInCombo");
    box->setSizePolicy(own->sizePolicy());
    box->setMinimumSize(own->minimumSize());
    // The layout hands back the item that held the toolkit's box: it is ours to delete.
    std::unique_ptr<QLayoutItem> replaced(layout->replaceWidget(own, box));
    if (!replaced) {
        delete box;
        return;
    }
    own->hide();
    QWidget::setTabOrder(own, box);
    fill(*box, dialog.directory().absolutePath());
    // However the person moves (a folder opened, Back, the parent folder), the toolkit's
    // own box is given the new folder: this one follows it.
    auto follow = [&dialog, box] { fill(*box, dialog.directory().absolutePath()); };
    QObject::connect(&dialog, &QFileDialog::directoryEntered, box, follow);
    if (QAbstractItemModel* model = own->model()) {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, box, follow);
        QObject::connect(model, &QAbstractItemModel::modelReset, box, follow);
    }
    QObject::connect(box, &QComboBox::activated, &dialog, [&dialog, box, follow](int index) {
        dialog.setDirectory(box->itemData(index).toString());
        follow();
    });
}

} // namespace zova::forms

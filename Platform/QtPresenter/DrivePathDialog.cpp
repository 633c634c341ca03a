#include "DrivePathDialog.h"

#include "Looks.h"

#include "Platform/Forms/PickedPath.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace zova::forms {

namespace {

QLineEdit* nameBox(const QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>("fileNameEdit");
}

bool typedAsDrivePath(const QFileDialog& dialog) {
    QLineEdit* box = nameBox(dialog);
    return box && writtenAsDrivePath(zs(box->text().trimmed()));
}

} // namespace

DrivePathDialog::DrivePathDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    // Connected after the toolkit's own handler of the box, so that it comes last.
    if (QLineEdit* box = nameBox(*this))
        connect(box, &QLineEdit::textChanged, this, [this] { keepAcceptable(); });
}

void DrivePathDialog::showEvent(QShowEvent* event) {
    // The button is made anew when the dialog becomes an Open or a Save dialog: the one
    // shown is watched.
    if (QPushButton* button = acceptButton())
        button->installEventFilter(this);
    QFileDialog::showEvent(event);
}

QPushButton* DrivePathDialog::acceptButton() const {
    auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
    if (!buttons)
        return nullptr;
    for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

void DrivePathDialog::keepAcceptable() {
    QPushButton* button = acceptButton();
    if (button && !button->isEnabled() && typedAsDrivePath(*this))
        button->setEnabled(true);
}

bool DrivePathDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange && watched == acceptButton())
        keepAcceptable();
    return QFileDialog::eventFilter(watched, event);
}

void DrivePathDialog::accept() {
    QLineEdit* box = nameBox(*this);
    if (box && typedAsDrivePath(*this)) {
        const String typed = zs(box->text().trimmed());
        auto picked = pickedPath(typed, directory().absolutePath().toStdString());
        if (!picked.native) {
            QMessageBox::warning(this, windowTitle(), qs(unmappedPathMessage(typed)));
            return;
        }
        box->setText(QString::fromStdString(picked.native->string()));
    }
    QFileDialog::accept();
}

} // namespace zova::forms

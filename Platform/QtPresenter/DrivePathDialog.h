// The toolkit's file dialog as the file and folder pickers show it: what it shows can be
// typed back into it. A name typed with a drive or with backslashes ("C:\sub",
// "C:\sub\page.inc", "sub\page.inc") names the folder or file of the drive map, found
// as the system finds drive paths, where the toolkit alone would look for a file of that
// name in the folder shown.
#pragma once

#include <QFileDialog>

class QPushButton;

namespace zova::forms {

class DrivePathDialog : public QFileDialog {
public:
    explicit DrivePathDialog(QWidget* parent);
    // A drive path typed into the name box is given to the toolkit as the file-system path
    // it names; one on a drive that is not mapped is refused with the mapped drives named.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The toolkit keeps its Open or Save button pressable only for a name that its folder
    // holds: for a drive path it is kept pressable, and accept() says what is wrong.
    void keepAcceptable();
    QPushButton* acceptButton() const;
};

} // namespace zova::forms

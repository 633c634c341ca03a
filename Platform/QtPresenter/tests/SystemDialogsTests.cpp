// The system's dialogs answered through the real Qt dialogs: message boxes with the
// style's buttons, icon and default button give the runtime's numbers; input boxes; and
// the file, colour and folder pickers, which show Linux folders and give drive paths.
#include "QtTestSupport.h"

#include "Platform/QtPresenter/ToolkitLanguage.h"
#include "Platform/Win32/DriveMap.h"
#include "tests/ScratchFolder.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace zova::forms::testing {

namespace {

class SystemDialogs : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        std::filesystem::create_directories(folder / "sub");
        std::ofstream(folder / "page.htm") << "<html>";
        win32::mapDrive(u'C', folder);
    }
    void TearDown() override {
        win32::resetDriveMap();
        QtTest::TearDown();
    }
    zova::testing::ScratchFolder scratch{"dialogs"};
    const std::filesystem::path folder = scratch.path();
};

QAbstractButton* buttonNamed(QMessageBox& box, const QString& text) {
    for (auto* b : box.buttons())
        if (b->text().remove('&') == text)
            return b;
    return nullptr;
}

TEST_F(SystemDialogs, AMessageBoxShowsTheStylesButtonsAndGivesTheRuntimesNumber) {
    struct Case {
        int32_t style;
        QStringList buttons;
        QMessageBox::Icon icon;
        QString defaultButton;
        QString pressed;
        int16_t answer;
    };
    const std::vector<Case> cases = {
        {vbOKOnly, {"OK"}, QMessageBox::NoIcon, "OK", "OK", vbOK},
        {vbYesNo + vbQuestion, {"Yes", "No"}, QMessageBox::Question, "Yes", "No", vbNo},
        {vbYesNoCancel + vbExclamation + 256,
         {"Yes", "No", "Cancel"},
         QMessageBox::Warning,
         "No",
         "Cancel",
         vbCancel},
        {vbAbortRetryIgnore + vbCritical + 512,
         {"Abort", "Retry", "Ignore"},
         QMessageBox::Critical,
         "Ignore",
         "Retry",
         vbRetry},
        {vbRetryCancel + vbInformation,
         {"Retry", "Cancel"},
         QMessageBox::Information,
         "Retry",
         "Retry",
         vbRetry},
        {vbOKCancel, {"OK", "Cancel"}, QMessageBox::NoIcon, "OK", "Cancel", vbCancel},
        // A default button the style has not: the first.
        {vbYesNo + vbDefaultButton3, {"Yes", "No"}, QMessageBox::NoIcon, "Yes", "Yes", vbYes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        onDialog<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Title");
            EXPECT_EQ(box.text(), "line one\nline two");
            EXPECT_EQ(box.icon(), c.icon);
            QStringList shown;
            for (const auto* b : box.buttons())
                shown << b->text().remove('&');
            for (const auto& b : c.buttons)
                EXPECT_TRUE(shown.contains(b)) << b.toStdString();
            EXPECT_EQ(shown.size(), c.buttons.size());
            ASSERT_NE(box.defaultButton(), nullptr);
            EXPECT_EQ(box.defaultButton()->text().remove('&'), c.defaultButton);
            buttonNamed(box, c.pressed)->click();
        });
        EXPECT_EQ(presenter.messageBox(u"Title", u"line one\r\nline two", c.style), c.answer);
    }
    // Escape is Cancel where the style has it.
    onDialog<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(presenter.messageBox(u"T", u"x", vbYesNoCancel), vbCancel);
}

TEST_F(SystemDialogs, AnInputBoxGivesTheTextOrNothingWhenCancelled) {
    onDialog<QInputDialog>([](QInputDialog& d) {
        EXPECT_EQ(d.windowTitle(), "New Folder");
        EXPECT_EQ(d.labelText(), "Name:");
        EXPECT_EQ(d.textValue(), "untitled");
        d.setTextValue(QString::fromUtf8("Dossier é"));
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(presenter.inputBox(u"New Folder", u"Name:", u"untitled"), String(u"Dossier é"));
    onDialog<QInputDialog>([](QInputDialog& d) { d.reject(); });
    EXPECT_EQ(presenter.inputBox(u"New Folder", u"Name:", u""), std::nullopt);
}

TEST_F(SystemDialogs, TheFileDialogShowsTheRequestAndGivesADrivePath) {
    FileRequest open;
    open.title = u"Open a page";
    open.filter = u"Pages (*.htm)|*.htm;*.html|All files|*.*";
    open.filterIndex = 2;
    open.initDir = u"C:\\";
    open.flags = 0x1000;
    onDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Open a page");
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d.nameFilters(),
                  (QStringList{"Pages (*.htm) (*.htm *.html)", "All files (*.*)"}));
        // The person sees each description once, as written.
        auto* types = d.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->itemText(0), "Pages (*.htm)");
        EXPECT_EQ(types->currentText(), "All files");
        auto* name = d.findChild<QLabel*>("fileNameLabel");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "File &name:");
        EXPECT_EQ(std::filesystem::path(d.directory().absolutePath().toStdString()),
                  std::filesystem::canonical(folder));
        d.selectFile(QString::fromStdString((folder / "page.htm").string()));
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(presenter.pickFile(open), String(u"C:\\page.htm"));

    FileRequest save;
    save.save = true;
    save.fileName = u"C:\\sub\\new.js";
    save.defaultExt = u"js";
    onDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.defaultSuffix(), "js");
        EXPECT_EQ(std::filesystem::path(d.directory().absolutePath().toStdString()),
                  std::filesystem::canonical(folder / "sub"));
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(presenter.pickFile(save), String(u"C:\\sub\\new.js"));

    onDialog<QFileDialog>([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(presenter.pickFile(open), std::nullopt);
}

TEST_F(SystemDialogs, TheColourAndFolderPickersGiveTheModelsValues) {
    onDialog<QColorDialog>([](QColorDialog& d) {
        EXPECT_EQ(d.currentColor(), QColor(0x11, 0x22, 0x33));
        d.setCurrentColor(QColor(1, 2, 3));
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(presenter.pickColor(0x332211, 0), 0x030201);
    onDialog<QColorDialog>([](QColorDialog& d) { d.reject(); });
    EXPECT_EQ(presenter.pickColor(0, 0), std::nullopt);

    onDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Choose a folder");
        EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
        EXPECT_EQ(std::filesystem::path(d.directory().absolutePath().toStdString()),
                  std::filesystem::canonical(folder));
        d.selectFile(QString::fromStdString((folder / "sub").string()));
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(presenter.pickFolder(u"Choose a folder", u"C:\\", 2), String(u"C:\\sub"));

    // Without a folder asked for, the picker opens on the current drive, not in the
    // process's folder.
    win32::ChDrive(u"C");
    onDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(std::filesystem::path(d.directory().absolutePath().toStdString()),
                  std::filesystem::canonical(folder));
        d.reject();
    });
    EXPECT_EQ(presenter.pickFolder(u"", u"", 2), std::nullopt);
}

TEST_F(SystemDialogs, WithoutAFolderAskedForThePickersOpenAtADrivesRootNotInTheWorkingFolder) {
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path(folder / "sub"); // C:\sub, the current folder of C:
    auto atTheRootOfC = [&](QFileDialog& d) {
        EXPECT_EQ(std::filesystem::path(d.directory().absolutePath().toStdString()),
                  std::filesystem::canonical(folder));
        d.reject();
    };
    onDialog<QFileDialog>(atTheRootOfC);
    EXPECT_EQ(presenter.pickFolder(u"", u"", 2), std::nullopt);
    for (bool save : {false, true}) {
        onDialog<QFileDialog>(atTheRootOfC);
        FileRequest request;
        request.save = save;
        EXPECT_EQ(presenter.pickFile(request), std::nullopt);
    }
    std::filesystem::current_path(working);
}

// A file or folder picker speaks the language of the control that opens it, with the toolkit's own
// translations, and English again for an English one.
TEST_F(SystemDialogs, APickerSpeaksTheLanguageOfTheControlThatOpensIt) {
    const QString file = toolkitTranslationFile(1);
    ASSERT_TRUE(QFileInfo::exists(file))
        << file.toStdString()
        << " is missing: the toolkit's French texts come with Debian's package "
           "qt6-translations-l10n, which scripts/setup.sh installs";
    struct Case {
        int32_t language;
        bool save;
        std::string lookIn, fileName, accept, title;
    };
    const Case cases[] = {
        {1, false, "Voir dans :", "&Nom de fichier :", "&Ouvrir", "Ouvrir"},
        {1, true, "Voir dans :", "&Nom de fichier :", "&Enregistrer", "Enregistrer sous"},
        {2, false, "Look in:", "File &name:", "&Open", "Open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        FileRequest request;
        request.language = c.language;
        request.save = c.save;
        onDialog<QFileDialog>([&](QFileDialog& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), c.title);
            auto* lookIn = d.findChild<QLabel*>("lookInLabel");
            auto* fileName = d.findChild<QLabel*>("fileNameLabel");
            auto* buttons = d.findChild<QDialogButtonBox*>("buttonBox");
            ASSERT_TRUE(lookIn && fileName && buttons);
            EXPECT_EQ(lookIn->text().toStdString(), c.lookIn);
            EXPECT_EQ(fileName->text().toStdString(), c.fileName);
            QPushButton* accept =
                buttons->button(c.save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
            ASSERT_NE(accept, nullptr);
            EXPECT_EQ(accept->text().toStdString(), c.accept);
            d.reject();
        });
        EXPECT_EQ(presenter.pickFile(request), std::nullopt);
    }
    // The folder picker as well.
    for (auto [language, lookIn] : {std::pair(1, "Voir dans :"), std::pair(2, "Look in:")}) {
        onDialog<QFileDialog>([lookIn](QFileDialog& d) {
            auto* label = d.findChild<QLabel*>("lookInLabel");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text().toStdString(), lookIn);
            d.reject();
        });
        EXPECT_EQ(presenter.pickFolder(u"", u"", language), std::nullopt);
    }
}

// The colour picker, the input boxes (the save dialog's new folder) and the message boxes
// that a French form opens speak French too; over an English form, English.
TEST_F(SystemDialogs, TheDialogsOverAFrenchFormSpeakFrench) {
    struct Said {
        std::string colourTitle, inputCancel, messageNo;
    };
    const std::pair<bool, Said> cases[] = {
        {true, {"Sélectionner une couleur", "Annuler", "Non"}},
        {false, {"Select Color", "Cancel", "No"}},
    };
    for (const auto& [french, expected] : cases) {
        SCOPED_TRACE(french ? "French" : "English");
        Said said;
        auto form = std::make_shared<frmAsk>();
        if (french)
            form->applyFrenchCaptions();
        onShown([&](FormWindow&) {
            onDialog<QColorDialog>([&](QColorDialog& d) {
                said.colourTitle = d.windowTitle().toStdString();
                d.reject();
            });
            presenter.pickColor(0, 0);
            onDialog<QInputDialog>([&](QInputDialog& d) {
                auto* buttons = d.findChild<QDialogButtonBox*>();
                ASSERT_NE(buttons, nullptr);
                said.inputCancel =
                    buttons->button(QDialogButtonBox::Cancel)->text().remove('&').toStdString();
                d.reject();
            });
            presenter.inputBox(u"New folder", u"Folder Name:", u"");
            onDialog<QMessageBox>([&](QMessageBox& box) {
                said.messageNo = box.button(QMessageBox::No)->text().remove('&').toStdString();
                box.reject();
            });
            presenter.messageBox(u"Zova", u"Replace?", vbYesNo);
            form->hide();
            presenter.syncAll();
        });
        form->showModal();
        EXPECT_EQ(said.colourTitle, expected.colourTitle);
        EXPECT_EQ(said.inputCancel, expected.inputCancel);
        EXPECT_EQ(said.messageNo, expected.messageNo);
    }
}

TEST_F(SystemDialogs, ThePickersLookInBoxNamesDrivePaths) {
    onDialog<QFileDialog>([&](QFileDialog& d) {
        auto* lookIn = d.findChild<QComboBox*>("driveLookInCombo");
        ASSERT_NE(lookIn, nullptr);
        EXPECT_TRUE(d.findChild<QComboBox*>("lookInCombo")->isHidden());
        QStringList shown;
        for (int i = 0; i < lookIn->count(); ++i)
            shown << lookIn->itemText(i);
        // The folder, the folders above it to its drive's root, then the mapped drives.
        ASSERT_GE(shown.size(), 2);
        EXPECT_EQ(shown.mid(0, 2), (QStringList{"C:\\sub", "C:\\"}));
        EXPECT_EQ(shown.count("C:\\"), 1);
        Q_EMIT lookIn->activated(1);
        EXPECT_EQ(std::filesystem::path(d.directory().absolutePath().toStdString()),
                  std::filesystem::canonical(folder));
        EXPECT_EQ(lookIn->currentText(), "C:\\");
        // It follows the toolkit's own moves.
        auto* back = d.findChild<QToolButton*>("backButton");
        ASSERT_NE(back, nullptr);
        back->click();
        EXPECT_EQ(lookIn->currentText(), "C:\\sub");
        d.reject();
    });
    EXPECT_EQ(presenter.pickFolder(u"", u"C:\\sub", 2), std::nullopt);
}

TEST_F(SystemDialogs, AFolderThatNoMappedDriveHoldsIsToldAndAskedAgain) {
    win32::mapDrive(u'Z', folder / "sub"); // the temporary folder is on no drive now
    const auto outside = std::filesystem::canonical(folder.parent_path());
    std::vector<QString> told;
    int shown = 0;
    presenter.setOnDialog([&](QWidget& w) {
        ++shown;
        if (auto* box = qobject_cast<QMessageBox*>(&w)) {
            told.push_back(box->text());
            box->accept();
        } else if (auto* d = qobject_cast<QFileDialog*>(&w); d && shown == 1) {
            d->selectFile(QString::fromStdString(outside.string()));
            static_cast<QDialog*>(d)->accept();
        } else if (d) {
            d->reject();
        }
    });
    EXPECT_EQ(presenter.pickFolder(u"", u"", 2), std::nullopt);
    EXPECT_EQ(shown, 3);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], QString::fromStdString("No mapped drive holds " + outside.string() +
                                              "; the mapped drives are C: (" + folder.string() +
                                              "), Z: (" + (folder / "sub").string() + ")"));
}

} // namespace

} // namespace zova::forms::testing

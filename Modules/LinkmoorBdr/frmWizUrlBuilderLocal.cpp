#include "frmWizUrlBuilderLocal.h"

#include "frmWizUrlBuilderTree.h"

#include "Modules/Common/ControlSettings.h"
#include "Platform/Files/FolderWalk.h"
#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/DriveMap.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace zova::linkmoor {

const forms::FormDesign& frmWizUrlBuilderLocalDesign();

namespace {

using forms::Screen;

// The title of the box that refuses a folder name.
constexpr char16_t builderTitle[] = u"Zova Linkmoor Builder";
// The host editor's product title, on the box that reports an existing folder.
constexpr char16_t hostEditorTitle[] = u"Zova";

String trimmed(const String& text) {
    size_t first = text.find_first_not_of(u' ');
    if (first == String::npos)
        return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// MkDir: makes the folder of a Windows path (a name alone in the current folder); the
// runtime's errors when it cannot. It is made in the folder that the path is walked to, no
// link that the protected-links rule refuses followed on the way.
void MkDir(const String& path) {
    auto native = win32::toNativePath(path);
    if (!native)
        throw AutomationError(err::PathNotFound);
    const files::Walk walk = files::walkTo(*native, files::LastName::Keep);
    if (!walk.reached)
        throw AutomationError(!walk.refused && (walk.error == ENOENT || walk.error == ENOTDIR)
                                  ? err::PathNotFound
                                  : err::PathFileAccess);
    if (::mkdirat(walk.reached->fd(), walk.reached->name.c_str(), 0777) != 0)
        throw AutomationError(err::PathFileAccess);
}

} // namespace

frmWizUrlBuilderLocal::frmWizUrlBuilderLocal() : WizardDialog(frmWizUrlBuilderLocalDesign()) {
    for (forms::OptionButton* option : CExtension.wire())
        option->onClick = [this, index = option->index()] { CExtension_Click(index); };
    CFilename.wire().onChange = [this] { CFilename_Change(); };
    CmdOk.wire().onClick = [this] { CmdOk_Click(); };
    CmdCancel.wire().onClick = [this] { CmdCancel_Click(); };
    cmdNewFolder.wire().onClick = [this] { cmdNewFolder_Click(); };
    FolderView.wire().onMouseDown = [this](int16_t b, int16_t s, double x, double y) {
        FolderView_MouseDown(b, s, x, y);
    };
    FolderView.wire().onNodeClick = [this](forms::Node& node) { FolderView_NodeClick(node); };
}

String frmWizUrlBuilderLocal::extensionOf(int16_t index) {
    switch (index) {
    case 0:
        return u".htm";
    case 1:
        return u".sht";
    case 2:
        return u".asp";
    case 3:
        return u".css";
    case 4:
        return u".js";
    case 5:
        return u".vbs";
    case 8:
        return u".map";
    case 9:
        return u".imp";
    case 10:
        return u".cdf";
    default:
        return {};
    }
}

void frmWizUrlBuilderLocal::Form_Load() {
    WizardDialog::Form_Load();
    const outside::SharedTexts& texts = outside::moduleSharedTexts();
    CmdOk->setCaption(texts.CaptionSave());
    CmdCancel->setCaption(texts.CaptionCancel());
    Frame2->setCaption(texts.CaptionFileName());
}

void frmWizUrlBuilderLocal::ublGetLocalDir(const String& lpLocalFolder, bool RootFlag) {
    Screen::setMousePointer(forms::vbHourglass);
    if (RootFlag) {
        forms::Node& root = AddFolderRoot(*FolderView, lpLocalFolder);
        FillFolderNodes(*FolderView, root);
    }
    Screen::setMousePointer(forms::vbDefault);
}

String frmWizUrlBuilderLocal::selectedFolder() const {
    forms::Node* node = FolderView->selectedItem();
    if (!node)
        throw AutomationError(err::ObjectNotSet);
    return outside::moduleSharedUtility().AddBackslash(node->fullPath());
}

void frmWizUrlBuilderLocal::CExtension_Click(int16_t Index) {
    String extension = extensionOf(Index);
    if (!extension.empty())
        FileExtension = extension;
}

void frmWizUrlBuilderLocal::CFilename_Change() {
    if (Frame2->enabled())
        CmdOk->setEnabled(!CFilename->text().empty());
}

void frmWizUrlBuilderLocal::CmdOk_Click() {
    const outside::SharedUtility& utility = outside::moduleSharedUtility();
    if (!Frame2->enabled()) {
        UrlFileName = selectedFolder();
        HitOk = true;
        hide();
        return;
    }
    UrlFileName = selectedFolder() + CFilename->text() + FileExtension;
    Variant name(CFilename->text() + FileExtension);
    if (!utility.IsValidFileName(name)) {
        utility.ShowMessage(utility.applicationTitle(),
                            UrlFileName + u".\r\n" +
                                outside::moduleSharedTexts().MsgInvalidFileName(),
                            forms::vbExclamation);
        CFilename->setFocus();
        return;
    }
    if (utility.FileExists(UrlFileName)) {
        String prompt = UrlFileName + u".\r\n" + outside::moduleSharedTexts().MsgReplaceFile();
        constexpr int32_t yesNoQuestionSecond = forms::vbYesNo + forms::vbQuestion + 256;
        if (forms::MsgBox(prompt, yesNoQuestionSecond, utility.applicationTitle()) !=
            forms::vbYes) {
            CFilename->setFocus();
            return;
        }
    }
    HitOk = true;
    hide();
}

void frmWizUrlBuilderLocal::CmdCancel_Click() {
    hide();
}

void frmWizUrlBuilderLocal::cmdNewFolder_Click() {
    try {
        makeNewFolder();
    } catch (const AutomationError& e) {
        forms::MsgBox(fromUtf8(std::to_string(e.number())) + u" : " + e.description(),
                      forms::vbExclamation, outside::moduleSharedUtility().applicationTitle());
    }
}

void frmWizUrlBuilderLocal::makeNewFolder() {
    const outside::SharedUtility& utility = outside::moduleSharedUtility();
    const outside::SharedTexts& texts = outside::moduleSharedTexts();
    String prompt = dialogSettings().language == 1 ? u"Nom du Dossier:" : u"Folder Name:";
    String answer = forms::InputBox(prompt, texts.TitleNewFolder());
    if (trimmed(answer).empty())
        return;
    Variant name(answer);
    if (!utility.IsValidFileName(name)) {
        utility.ShowMessage(builderTitle, texts.MsgInvalidFolderName(), forms::vbExclamation);
        return;
    }
    String folder = selectedFolder();
    if (utility.FolderExists(folder + answer)) {
        utility.ShowMessage(hostEditorTitle, texts.MsgFolderExists(), forms::vbExclamation);
        return;
    }
    // The selected folder becomes the current drive and folder (the system's own; the
    // process's working folder never changes), and the new folder is made there.
    forms::Node& parent = *FolderView->selectedItem();
    const String current = parent.fullPath();
    win32::ChDrive(current);
    win32::ChDir(current);
    MkDir(answer);
    forms::Node& node =
        FolderView->add(Variant(parent.index()), Variant(forms::tvwChild), Variant::missing(),
                        Variant(answer), Variant(u"Closed"), Variant(int16_t(2)));
    node.setSorted(true);
    node.setExpanded(true);
}

void frmWizUrlBuilderLocal::FolderView_MouseDown(int16_t, int16_t, double x, double y) {
    forms::Node* node = FolderView->hitTest(x, y);
    FolderView->setDropHighlight(node);
    if (!node) {
        cmdNewFolder->setEnabled(false);
        return;
    }
    node->setSelected(true);
    cmdNewFolder->setEnabled(true);
    RemoveVanishedFolder(*FolderView, *node);
}

void frmWizUrlBuilderLocal::FolderView_NodeClick(forms::Node& Node) {
    Node.setSelected(true);
    RemoveVanishedFolder(*FolderView, Node);
}

} // namespace zova::linkmoor

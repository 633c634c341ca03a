// The save dialog of the link builder: a folder tree beneath a base folder, New Folder, a
// file name and its extension; OK hands back the full path of the file to write (or, with
// the file-name part disabled, the chosen folder). It never writes the file.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/CommonControls.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::linkmoor {

class frmWizUrlBuilderLocal : public WizardDialog {
public:
    frmWizUrlBuilderLocal();

    // The extension appended to the typed name, with its dot, or empty.
    String FileExtension;
    // The result: the full path of the file, or the folder ending in "\".
    String UrlFileName;

    // With RootFlag True, the folder tree rooted at the base folder.
    void ublGetLocalDir(const String& lpLocalFolder, bool RootFlag);

    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::TreeView> FolderView{this, "FolderView"};
    forms::Ctl<forms::CommandButton> cmdNewFolder{this, "cmdNewFolder"};
    forms::Ctl<forms::Frame> Frame2{this, "Frame2"};
    forms::Ctl<forms::TextBox> CFilename{this, "CFilename"};
    forms::Ctl<forms::Frame> Frame3{this, "Frame3"};
    forms::CtlArray<forms::OptionButton> CExtension{this, "CExtension"};
    forms::Ctl<forms::CommandButton> CmdOk{this, "CmdOk"};
    forms::Ctl<forms::CommandButton> CmdCancel{this, "CmdCancel"};

    // The extension of the option with that index; empty for an index without an option.
    static String extensionOf(int16_t index);

private:
    void Form_Load() override;
    void CExtension_Click(int16_t Index);
    void CFilename_Change();
    void CmdOk_Click();
    void CmdCancel_Click();
    void cmdNewFolder_Click();
    void FolderView_MouseDown(int16_t Button, int16_t Shift, double x, double y);
    void FolderView_NodeClick(forms::Node& Node);

    // The selected folder ending in "\"; 91 when the tree has no selected node.
    String selectedFolder() const;
    // Asks for the name, checks it and makes the folder beneath the selected one.
    void makeNewFolder();
};

} // namespace zova::linkmoor

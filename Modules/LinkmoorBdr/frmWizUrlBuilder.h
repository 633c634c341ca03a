// The link wizard: an external page that assembles a URL from a scheme, a host, a port, a
// file and an anchor, and an internal page that picks a local file in a folder tree and a
// file list. The caller reads the current page and the texts after an Insert.
#pragma once

#include "ListViewHelpers.h"

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/CommonControls.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::linkmoor {

class frmWizUrlBuilder : public WizardDialog {
public:
    frmWizUrlBuilder();

    // The scheme part of the URL as last assembled, and the scheme last chosen.
    String HLogin;
    String ValResource;

    // The internal page: with RootFlag True the folder tree rooted at the folder and its
    // files; with False the files of the folder added to the list.
    void ubGetLocalDir(const String& lpLocalFolder, bool RootFlag);
    // Adds the files of the folder to the list, without clearing it first.
    void ubGetLocalFiles(const String& lpLocalFolder);

    forms::Ctl<forms::SSTab> SSTab1{this, "SSTab1"};
    forms::Ctl<forms::Frame> PicExternal{this, "PicExternal"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::Label> Label4{this, "Label4"};
    forms::Ctl<forms::Label> Label10{this, "Label10"};
    forms::Ctl<forms::ComboBox> CResource{this, "CResource"};
    forms::Ctl<forms::TextBox> CHost{this, "CHost"};
    forms::Ctl<forms::TextBox> CPort{this, "CPort"};
    forms::Ctl<forms::TextBox> CFile{this, "CFile"};
    forms::Ctl<forms::CommandButton> cmdSelect{this, "cmdSelect"};
    forms::Ctl<forms::ComboBox> CAnchor{this, "CAnchor"};
    forms::Ctl<forms::ComboBox> CUrl{this, "CUrl"};
    forms::Ctl<forms::TextBox> CText{this, "CText"};
    forms::Ctl<forms::Frame> PicInternal{this, "PicInternal"};
    forms::Ctl<forms::TextBox> CFrom{this, "CFrom"};
    forms::Ctl<forms::TextBox> CTo{this, "CTo"};
    forms::Ctl<forms::TreeView> FolderView{this, "FolderView"};
    forms::Ctl<forms::ListView> FileView{this, "FileView"};
    forms::Ctl<forms::TextBox> CLocalText{this, "CLocalText"};
    forms::Ctl<forms::CommandButton> cmdAnchor{this, "cmdAnchor"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};
    forms::Ctl<forms::HostedControl> ZoRfc1{this, "ZoRfc1"};
    forms::Ctl<forms::CommonDialog> CmDialog1{this, "CmDialog1"};

private:
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void wireExternalPage();
    void wireInternalPage();

    // The external page.
    void ZoRfc1_NextProtocol(const String& Protocol);
    void CResource_Click();
    void CHost_Change();
    void CPort_Change();
    void CPort_KeyPress(int16_t& KeyAscii);
    void CFile_Change();
    void CAnchor_Change() { ubSetAnchorPart(); }
    void CAnchor_Click() { ubSetAnchorPart(); }
    void CUrl_Change() { ubCheckInsert(); }
    void CUrl_Click() { ubCheckInsert(); }
    void SSTab1_Click(int16_t PreviousTab);
    void cmdSelect_Click();
    void cmdAnchor_Click();
    void cmdCancel_Click();
    void ubBuildUrl();
    void ubSetAnchorPart();
    void ubCheckInsert();
    // CUrl := the five parts, joined.
    void showUrl();
    void rememberUrl();
    String filterText(int16_t filter) const;

    // The internal page.
    void FolderView_NodeClick(forms::Node& Node);
    void FileView_ColumnClick(forms::ColumnHeader& ColumnHeader);
    void FileView_Click() { chooseFile(); }
    void FileView_ItemClick(forms::ListItem&) { chooseFile(); }
    void FileView_MouseDown(int16_t, int16_t, double, double) { chooseFile(); }
    void CTo_Change() { ubCheckInsert(); }
    void ubGetFileIcon(const String& name);
    void chooseFile();
    // The selected folder ending in "\"; 91 when the tree has no selected node.
    String selectedFolder() const;
    String mimeTypeOf(const String& fileName) const;

    String HHost;
    String HPort;
    String HFile;
    String HAnchor;
    HeaderFont headerFont_;
    int16_t sortToggle_ = 0;
};

} // namespace zova::linkmoor

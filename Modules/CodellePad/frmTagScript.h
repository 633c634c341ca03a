// The script dialog: the author chooses the language, the source, the object, event and
// place the script runs at, and types the script, helped by the catalogue tree whose
// leaves run the wizards of the hosted language controls. Insert builds RetrieveData.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/CommonControls.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::scrpad {

class frmTagScript : public WizardDialog {
public:
    frmTagScript();

    String RetrieveData;

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Frame> Frame2{this, "Frame2"};
    forms::Ctl<forms::ComboBox> CLanguage{this, "CLanguage"};
    forms::Ctl<forms::Frame> Frame3{this, "Frame3"};
    forms::Ctl<forms::TextBox> CSrc{this, "CSrc"};
    forms::Ctl<forms::CommandButton> cmdSrc{this, "cmdSrc"};
    forms::Ctl<forms::Frame> Frame6{this, "Frame6"};
    forms::Ctl<forms::TextBox> CFor{this, "CFor"};
    forms::Ctl<forms::Frame> Frame7{this, "Frame7"};
    forms::Ctl<forms::ComboBox> CEvent{this, "CEvent"};
    forms::Ctl<forms::Frame> Frame8{this, "Frame8"};
    forms::CtlArray<forms::OptionButton> CRunAt{this, "CRunAt"};
    forms::Ctl<forms::Frame> Frame4{this, "Frame4"};
    forms::Ctl<forms::TreeView> ScriptView{this, "ScriptView"};
    forms::Ctl<forms::HostedControl> ZoNetNav1{this, "ZoNetNav1"};
    forms::Ctl<forms::HostedControl> ZoHom1{this, "ZoHom1"};
    forms::Ctl<forms::HostedControl> ZoVbs1{this, "ZoVbs1"};
    forms::Ctl<forms::HostedControl> ZoJScript1{this, "ZoJScript1"};
    forms::Ctl<forms::HostedControl> ZoAsp1{this, "ZoAsp1"};
    forms::Ctl<forms::Frame> Frame5{this, "Frame5"};
    forms::Ctl<forms::TextBox> ScriptText{this, "ScriptText"};
    forms::Ctl<forms::CommandButton> CmdSave{this, "CmdSave"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};
    forms::Ctl<forms::HostedControl> ZoRfc1{this, "ZoRfc1"};
    forms::Ctl<forms::HostedControl> ZoUrlBdr1{this, "ZoUrlBdr1"};
    forms::Ctl<forms::CommonDialog> CmDialog1{this, "CmDialog1"};
    forms::Ctl<forms::ImageList> ScriptImages{this, "ScriptImages"};

    // Writes the file of the script (header line, script, line ends by SaveFormat),
    // keeping the previous version as the backup.
    void SaveScriptFile(const String& path);
    // The character reference that ZoRfc1 gives for a code of the 8-bit code page.
    String HtmlCharFor(int16_t code);

protected:
    void Form_Initialize() override;
    void Form_Load() override;

private:
    void UpdateControls();
    // Hands the settings of ControlSettings to the hosted controls.
    void PassSettings();

    void CLanguage_Click();
    void CFor_Change();
    void ScriptText_Change();
    void ScriptText_GotFocus();
    void ScriptText_KeyPress(int16_t& KeyAscii);
    void ScriptView_Expand(forms::Node& node);
    void ScriptView_NodeClick(forms::Node& node);
    void ScriptView_MouseDown(int16_t Button, int16_t Shift, double x, double y);
    void ScriptView_DblClick();
    void cmdOk_Click();
    void cmdCancel_Click();
    void ZoRfc1_NextScriptEvent(const String& ScriptEvent);

    // The source link and the saving of the script.
    void CSrc_Change();
    void cmdSrc_Click();
    void CmdSave_Click();
    void ZoUrlBdr1_NewLinkCreated(const String& Url);
    void ZoUrlBdr1_FileSaved(const String& Path);
    // The selected language is VBScript (compared without regard to case).
    bool vbScriptChosen();
};

} // namespace zova::scrpad

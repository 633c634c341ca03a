// frmJscDBConnect: the arguments of a database connection: type, server, database, user
// name and password. Insert is enabled while the four boxes hold text.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/ComboBox.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::nav {

// Each Ctl member is given the name of one control of the frmJscDBConnect design. The caller reads
// the type, the four text boxes and HitOk once the dialog has been hidden.
class frmJscDBConnect : public NavDialog {
public:
    frmJscDBConnect();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Frame> fmDatabase{this, "fmDatabase"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    // The caller reads the chosen database type here; Form_Load selects its first sorted entry
    // before the dialog is shown.
    forms::Ctl<forms::ComboBox> CDBType{this, "CDBType"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CServerName{this, "CServerName"};
    forms::Ctl<forms::Label> Label3{this, "Label3"};
    forms::Ctl<forms::TextBox> CDatabase{this, "CDatabase"};
    forms::Ctl<forms::Frame> fmUser{this, "fmUser"};
    forms::Ctl<forms::Label> Label4{this, "Label4"};
    forms::Ctl<forms::TextBox> CUserName{this, "CUserName"};
    forms::Ctl<forms::Label> Label5{this, "Label5"};
    forms::Ctl<forms::TextBox> CPassword{this, "CPassword"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

protected:
    // Runs NavDialog::Form_Load first, then preselects a database type so the list never starts
    // empty.
    void Form_Load() override;

private:
    // Recomputed on every change of the four text boxes; the combo box does not take part.
    void SetCmdOk();
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::nav

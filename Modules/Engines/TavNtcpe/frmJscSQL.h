// frmJscSQL: an SQL statement and, when the wizard enables its label, a required
// connection variable.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::nav {

class frmJscSQL : public NavDialog {
public:
    frmJscSQL();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> lblObject{this, "lblObject"};
    forms::Ctl<forms::TextBox> CObject{this, "CObject"};
    // Enabled by the wizard when the connection is required.
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CConnection{this, "CConnection"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::nav

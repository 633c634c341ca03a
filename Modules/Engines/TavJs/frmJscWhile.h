// The while dialog: the loop's condition.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

// Each control member names a control of the design in frmJscWhile.cpp, and the constructor wires
// the private handlers to their events.
class frmJscWhile : public WizardDialog {
public:
    frmJscWhile();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CWhile{this, "CWhile"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void cmdCancel_Click();
    void cmdOk_Click();
    void CWhile_Change();
};

} // namespace zova::jsc

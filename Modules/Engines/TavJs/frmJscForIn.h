// The for-in dialog: the loop variable and the object, both checked as names.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscForIn : public WizardDialog {
public:
    frmJscForIn();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CFor{this, "CFor"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CIn{this, "CIn"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void CFor_Change();
    void CIn_Change();
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

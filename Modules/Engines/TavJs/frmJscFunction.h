// The function dialog: the function's name, checked as a name, and its parameters.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscFunction : public WizardDialog {
public:
    frmJscFunction();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CName{this, "CName"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CParameters{this, "CParameters"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void cmdCancel_Click();
    void cmdOk_Click();
    void CName_Change();
    void CParameters_Change();
};

} // namespace zova::jsc

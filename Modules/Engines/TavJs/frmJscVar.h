// The var dialog: the variable's name, checked as a name, and its value.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscVar : public WizardDialog {
public:
    frmJscVar();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CName{this, "CName"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CValue{this, "CValue"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void cmdCancel_Click();
    void cmdOk_Click();
    void CName_Change();
    void CValue_Change();
};

} // namespace zova::jsc

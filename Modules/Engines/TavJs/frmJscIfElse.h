// The if/else dialog: the condition, and whether an else block follows.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscIfElse : public WizardDialog {
public:
    frmJscIfElse();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CIf{this, "CIf"};
    forms::Ctl<forms::CheckBox> CElse{this, "CElse"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CIf_Change();
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

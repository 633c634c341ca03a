// The for-loop dialog: initial expression, condition and update expression, each box
// enabled once the one before it holds text.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscFor : public WizardDialog {
public:
    frmJscFor();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CIniExp{this, "CIniExp"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CCondition{this, "CCondition"};
    forms::Ctl<forms::Label> Label3{this, "Label3"};
    forms::Ctl<forms::TextBox> CUptExp{this, "CUptExp"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void CCondition_Change();
    void CIniExp_Change();
    void cmdCancel_Click();
    void cmdOk_Click();
    void CUptExp_Change();
};

} // namespace zova::jsc

// frmJscMathPow: asks for the base and the exponent of Math.pow(); the exponent is never
// left empty or 0.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::jsc {

class frmJscMathPow : public WizardDialog {
public:
    frmJscMathPow();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CBase{this, "CBase"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CExponant{this, "CExponant"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CBase_Change();
    void CBase_KeyPress(int16_t& KeyAscii);
    void CExponant_Change();
    void CExponant_KeyPress(int16_t& KeyAscii);
    void SetCmdOk();
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::jsc

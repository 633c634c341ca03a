// The array dialog: the array variable and the argument of a one-argument Array method.
// With VarOpt the argument is optional and is a name (a function or an array), checked
// against the reserved words together with the variable.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::jsc {

class frmJscArray : public WizardDialog {
public:
    frmJscArray();

    // The argument is optional and holds no space.
    bool VarOpt = false;

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CVariable{this, "CVariable"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CValue{this, "CValue"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void CVariable_Change();
    void CValue_Change();
    void CVariable_KeyPress(int16_t& KeyAscii);
    void CValue_KeyPress(int16_t& KeyAscii);
    void cmdOk_Click();
    void cmdCancel_Click();
    void accept();
};

} // namespace zova::jsc

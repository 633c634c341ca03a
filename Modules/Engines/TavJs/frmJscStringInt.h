// frmJscStringInt: the object of a String call and one number (charAt, fontsize,
// charCodeAt). The caller names the member in Tag, from which the dialog takes the range
// of its spin button when it is shown.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

namespace zova::jsc {

class frmJscStringInt : public WizardDialog {
public:
    frmJscStringInt();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::TextBox> CVariable{this, "CVariable"};
    forms::Ctl<forms::Frame> Frame2{this, "Frame2"};
    forms::Ctl<forms::TextBox> CInteger{this, "CInteger"};
    forms::Ctl<forms::UpDown> UpDown1{this, "UpDown1"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

protected:
    void Form_Activate() override;

private:
    void CInteger_Change();
    void CInteger_KeyPress(int16_t& KeyAscii);
    void CVariable_Change();
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

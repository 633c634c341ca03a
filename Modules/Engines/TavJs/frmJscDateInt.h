// frmJscDateInt: asks for the Date variable and the number of a Date setter call.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

namespace zova::jsc {

class frmJscDateInt : public WizardDialog {
public:
    frmJscDateInt();

    // The form's Tag, set by the caller, steers the down-arrow rule of UpDown1: when it is
    // not empty a stepped 0 becomes 1.
    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::TextBox> CVariable{this, "CVariable"};
    forms::Ctl<forms::Frame> Frame2{this, "Frame2"};
    forms::Ctl<forms::TextBox> CNum{this, "CNum"};
    forms::Ctl<forms::UpDown> UpDown1{this, "UpDown1"};
    forms::Ctl<forms::CommandButton> cmdInsert{this, "cmdInsert"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CVariable_Change();
    void CVariable_KeyPress(int16_t& KeyAscii);
    void CNum_Change();
    void CNum_KeyPress(int16_t& KeyAscii);
    void UpDown1_DownClick();
    void cmdInsert_Click();
    void cmdCancel_Click();
};

} // namespace zova::jsc

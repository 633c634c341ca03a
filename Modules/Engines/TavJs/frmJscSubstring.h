// frmJscSubstring: the object of a substring call and two numbers, the start and a second
// number that the caller names (the end, or the length).
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

namespace zova::jsc {

class frmJscSubstring : public WizardDialog {
public:
    frmJscSubstring();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CVariable{this, "CVariable"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CStart{this, "CStart"};
    forms::Ctl<forms::UpDown> UpDown1{this, "UpDown1"};
    forms::Ctl<forms::Label> Label3{this, "Label3"};
    forms::Ctl<forms::TextBox> CEnd{this, "CEnd"};
    forms::Ctl<forms::UpDown> UpDown2{this, "UpDown2"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CEnd_Change();
    void CEnd_KeyPress(int16_t& KeyAscii);
    void CStart_Change();
    void CStart_KeyPress(int16_t& KeyAscii);
    void CVariable_Change();
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

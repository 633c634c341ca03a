// frmJscValues: the dialog that asks for two numbers, for the two-argument calls.
#pragma once

#include "WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

namespace zova::common {

class frmJscValues : public WizardDialog {
public:
    frmJscValues();

    // The caller sets the first tab's caption.
    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::CtlArray<forms::TextBox> CValue{this, "CValue"};
    forms::Ctl<forms::UpDown> UpDown1{this, "UpDown1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::UpDown> UpDown2{this, "UpDown2"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

protected:
    void Form_Load() override;

private:
    void CValue_Change(int16_t Index);
    void CValue_KeyPress(int16_t Index, int16_t& KeyAscii);
    void SetCmdOk();
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::common

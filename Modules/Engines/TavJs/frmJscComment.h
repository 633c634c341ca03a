// The multiple-line comment dialog: the number of lines, digits only, never below 2.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/UpDown.h"

namespace zova::jsc {

class frmJscComment : public WizardDialog {
public:
    frmJscComment();

    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CComment{this, "CComment"};
    forms::Ctl<forms::UpDown> UpDown1{this, "UpDown1"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void Form_Load() override;
    void CComment_Change();
    void CComment_KeyPress(int16_t& KeyAscii);
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

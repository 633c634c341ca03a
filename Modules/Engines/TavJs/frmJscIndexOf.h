// frmJscIndexOf: the object of a search call, the searched text and the start position
// (indexOf, lastIndexOf).
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

namespace zova::jsc {

// Each Ctl member names a control of the frmJscIndexOf design, so the names here must match those
// given there, e.g. "CIndex" for the start box and "UpDown1" for its spin.
class frmJscIndexOf : public WizardDialog {
public:
    frmJscIndexOf();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CVariable{this, "CVariable"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CSubstring{this, "CSubstring"};
    forms::Ctl<forms::Label> Label3{this, "Label3"};
    // Start position, refilled with "0" whenever emptied, so it holds text after each change.
    forms::Ctl<forms::TextBox> CIndex{this, "CIndex"};
    forms::Ctl<forms::UpDown> UpDown1{this, "UpDown1"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    // Judges Insert from the object and searched-text boxes only.
    void SetCmdOk();
    void CIndex_Change();
    void CIndex_KeyPress(int16_t& KeyAscii);
    void CSubstring_Change();
    void CVariable_Change();
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

// frmJscString2 of this control: a name and a second box, which is an optional result
// name when Var is set and a required free value otherwise. The wizard sets the caption,
// the tab, both labels and Var, and reads CObject and CResult.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::nav {

class frmJscString2 : public NavDialog {
public:
    frmJscString2();

    // CResult holds an optional result name (checked) rather than a required value.
    bool Var = false;

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> lblObject{this, "lblObject"};
    forms::Ctl<forms::TextBox> CObject{this, "CObject"};
    forms::Ctl<forms::Label> lblResult{this, "lblResult"};
    forms::Ctl<forms::TextBox> CResult{this, "CResult"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void CObject_KeyPress(int16_t& KeyAscii);
    void CResult_KeyPress(int16_t& KeyAscii);
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::nav

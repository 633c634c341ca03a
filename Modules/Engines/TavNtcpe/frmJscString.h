// frmJscString of this control: one box, a variable name when Var is set, free text
// otherwise. The wizard sets the caption, the tab, the label and Var, and reads CObject.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::nav {

class frmJscString : public NavDialog {
public:
    frmJscString();

    // The box holds a variable name: spaces are dropped, the name is checked on Insert.
    bool Var = false;

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> lblObject{this, "lblObject"};
    forms::Ctl<forms::TextBox> CObject{this, "CObject"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CObject_Change();
    void CObject_KeyPress(int16_t& KeyAscii);
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::nav

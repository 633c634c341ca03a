// The object dialog of the member wizards: one box for the object, a variable name when
// Var is set. It has no HitOk: Cancel and the close box empty the box, so an empty answer
// means cancelled. The caller sets the caption, the tab, the label and Var.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::jsc {

class frmJscString : public WizardDialog {
public:
    frmJscString();

    // The box takes a variable name: letters and digits only, checked on Insert.
    bool Var = false;

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CObject{this, "CObject"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CObject_Change();
    void CObject_KeyPress(int16_t& KeyAscii);
    void cmdCancel_Click();
    void cmdOk_Click();
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
};

} // namespace zova::jsc

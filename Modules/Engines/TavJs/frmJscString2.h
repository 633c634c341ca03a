// frmJscString2: asks for two texts at once, a variable name in the upper box and a second
// text in the lower box. It keeps no HitOk: Cancel and the close box empty both boxes,
// and Insert closes it only while both hold text that passes the name checks, so an empty
// upper box tells the caller that the dialog was cancelled.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::jsc {

class frmJscString2 : public WizardDialog {
public:
    frmJscString2();

    // True when the lower box holds a variable name too: it then takes the same key
    // filter and the same check as the upper box. Set by the caller.
    bool Var = false;

    // The caller sets the window caption, the first tab's caption and both labels.
    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CObject{this, "CObject"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CObject2{this, "CObject2"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

protected:
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

private:
    void cmdCancel_Click();
    void cmdOk_Click();
    void CObject_Change();
    void CObject_KeyPress(int16_t& KeyAscii);
    void CObject2_Change();
    void CObject2_KeyPress(int16_t& KeyAscii);
};

// The key filter of a name box: a key of code 32 or more that is no ASCII letter or digit
// is discarded (its code set to 0); control keys pass.
void filterNameKey(int16_t& KeyAscii);

} // namespace zova::jsc

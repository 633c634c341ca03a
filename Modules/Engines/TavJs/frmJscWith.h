// The with dialog: the object, checked as a name.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscWith : public WizardDialog {
public:
    frmJscWith();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CWith{this, "CWith"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void cmdCancel_Click();
    void cmdOk_Click();
    void CWith_Change();
};

} // namespace zova::jsc

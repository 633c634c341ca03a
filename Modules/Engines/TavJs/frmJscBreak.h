// The break dialog: an optional label, checked as a name.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscBreak : public WizardDialog {
public:
    frmJscBreak();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CLabel{this, "CLabel"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

// The return dialog: an optional expression.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

// Unlike frmJscNew, it reports the choice through HitOk, so an empty expression is a valid answer.
class frmJscReturn : public WizardDialog {
public:
    frmJscReturn();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    // The expression, possibly empty, and never checked.
    forms::Ctl<forms::TextBox> CReturn{this, "CReturn"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

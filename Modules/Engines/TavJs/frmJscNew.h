// The new dialog: the constructor, chosen from the list or typed. It has no HitOk:
// Cancel and the close box empty the constructor, so an empty answer means cancelled.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

class frmJscNew : public WizardDialog {
public:
    frmJscNew();

    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::ComboBox> CConstructor{this, "CConstructor"};
    forms::Ctl<forms::CommandButton> cmdInsert{this, "cmdInsert"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdInsert();
    void CConstructor_Change();
    void CConstructor_Click();
    void cmdCancel_Click();
    void cmdInsert_Click();
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
};

} // namespace zova::jsc

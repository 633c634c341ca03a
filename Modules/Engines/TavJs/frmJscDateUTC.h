// frmJscDateUTC: the six numbers of Date.UTC(), filled in from the clock at load. The
// month counts from 0 (January) to 11, as Date.UTC reads it.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

namespace zova::jsc {

class frmJscDateUTC : public WizardDialog {
public:
    frmJscDateUTC();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::TextBox> CYear{this, "CYear"};
    forms::Ctl<forms::TextBox> CMonth{this, "CMonth"};
    forms::Ctl<forms::TextBox> CDay{this, "CDay"};
    forms::Ctl<forms::TextBox> CHour{this, "CHour"};
    forms::Ctl<forms::TextBox> CMinutes{this, "CMinutes"};
    forms::Ctl<forms::TextBox> CSeconds{this, "CSeconds"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

protected:
    void Form_Load() override;

private:
    // The change rule of a box: emptied, it takes its refill text; above its limit (when
    // it has one), the limit.
    void applyBoxRule(forms::TextBox& box, StringView refill, int limit);
    void CYear_Change();
    void CMonth_Change();
    void CDay_Change();
    void CHour_Change();
    void CMinutes_Change();
    void CSeconds_Change();
    void SetCmdOk();
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::jsc

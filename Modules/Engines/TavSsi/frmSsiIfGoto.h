// frmSsiIfGoto: the parts of the conditional directive, enabled one after the other as
// the author fills them in.
#pragma once

#include "SsiDialogParts.h"

namespace zova::ssi {

class frmSsiIfGoto : public SsiDialog {
public:
    frmSsiIfGoto();
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CCondition1{this, "CCondition1"};
    forms::Ctl<forms::ComboBox> CFilter{this, "CFilter"};
    forms::Ctl<forms::TextBox> CCondition2{this, "CCondition2"};
    forms::Ctl<forms::ComboBox> CAction{this, "CAction"};
    forms::Ctl<forms::TextBox> CActionText{this, "CActionText"};

    // A blank and the quoted action text when it is used, else empty; built by Insert.
    String EActionText;

protected:
    void cmdOk_Click() override;

private:
    void CCondition1_Change();
    void CFilter_Change();
    void CFilter_Click();
    void SetCmdOk();
    void UpdateAction();
    void UpdateActionText();
};

} // namespace zova::ssi

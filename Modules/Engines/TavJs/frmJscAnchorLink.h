// frmJscAnchorLink: the object of an anchor or link call and its one text argument.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::jsc {

// Holds the controls of the anchor/link dialog; its handlers keep cmdOk enabled only while both
// text boxes are filled.
class frmJscAnchorLink : public WizardDialog {
public:
    frmJscAnchorLink();

    // Each Ctl binds to a control by the quoted name, which must match a control in the form
    // design; Label2 and CAnchorLink match the rows that the design adds.
    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CVariable{this, "CVariable"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CAnchorLink{this, "CAnchorLink"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void CAnchorLink_Change();
    void CVariable_Change();
    void cmdCancel_Click();
    void cmdOk_Click();
};

} // namespace zova::jsc

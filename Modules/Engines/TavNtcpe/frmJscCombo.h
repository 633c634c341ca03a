// frmJscCombo: one choice from a sorted list that takes no typing. The wizard sets the
// caption, the tab and the label, fills the list and selects its first entry.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/ComboBox.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::nav {

class frmJscCombo : public NavDialog {
public:
    frmJscCombo();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> lblObject{this, "lblObject"};
    forms::Ctl<forms::ComboBox> CObject{this, "CObject"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::nav

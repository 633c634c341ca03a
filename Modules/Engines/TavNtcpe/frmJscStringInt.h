// frmJscStringInt: a name and a number. The wizard sets the caption, the tab and the
// labels, and reads CObject and CIndex.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

namespace zova::nav {

class frmJscStringInt : public NavDialog {
public:
    frmJscStringInt();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> lblObject{this, "lblObject"};
    forms::Ctl<forms::TextBox> CObject{this, "CObject"};
    forms::Ctl<forms::Label> lblResult{this, "lblResult"};
    forms::Ctl<forms::TextBox> CIndex{this, "CIndex"};
    forms::Ctl<forms::UpDown> UpDown1{this, "UpDown1"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void CObject_Change();
    void CObject_KeyPress(int16_t& KeyAscii);
    void CIndex_Change();
    void CIndex_KeyPress(int16_t& KeyAscii);
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::nav

// frmJscCursor: a cursor's SQL query, its updatable flag, the optional cursor variable and
// the connection variable, required when the wizard enables its label.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::nav {

class frmJscCursor : public NavDialog {
public:
    frmJscCursor();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CSql{this, "CSql"};
    forms::Ctl<forms::CheckBox> CUpdatable{this, "CUpdatable"};
    forms::Ctl<forms::Frame> Frame2{this, "Frame2"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::TextBox> CCursor{this, "CCursor"};
    // Enabled by the wizard when the connection is required.
    forms::Ctl<forms::Label> Label3{this, "Label3"};
    forms::Ctl<forms::TextBox> CConnection{this, "CConnection"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

private:
    void SetCmdOk();
    void NameBox_KeyPress(int16_t& KeyAscii);
    void cmdOk_Click();
    void cmdCancel_Click();
};

} // namespace zova::nav

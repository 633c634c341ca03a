// frmSsiEmail: the attributes of the e-mail directive on two tabs. The four values of the
// general tab become available one after the other; the seven of the message tab are
// optional.
#pragma once

#include "SsiDialogParts.h"

#include "Platform/Forms/TabStrip.h"

namespace zova::ssi {

class frmSsiEmail : public SsiDialog {
public:
    frmSsiEmail();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> PicGeneral{this, "PicG\u00E9n\u00E9ral"};
    forms::Ctl<forms::Frame> PicMessage{this, "PicMessage"};
    forms::Ctl<forms::Label> LabelToHost{this, "LabelToHost"};
    forms::Ctl<forms::Label> LabelFromAddress{this, "LabelFromAddress"};
    forms::Ctl<forms::Label> LabelToAddress{this, "LabelToAddress"};
    forms::Ctl<forms::TextBox> CFromHost{this, "CFromHost"};
    forms::Ctl<forms::TextBox> CToHost{this, "CToHost"};
    forms::Ctl<forms::TextBox> CFromAddress{this, "CFromAddress"};
    forms::Ctl<forms::TextBox> CToAddress{this, "CToAddress"};
    forms::Ctl<forms::TextBox> CCC{this, "CCC"};
    forms::Ctl<forms::TextBox> CSubject{this, "CSubject"};
    forms::Ctl<forms::TextBox> CMessage{this, "CMessage"};
    forms::Ctl<forms::TextBox> CID{this, "CID"};
    forms::Ctl<forms::TextBox> CSender{this, "CSender"};
    forms::Ctl<forms::TextBox> CReplyTo{this, "CReplyTo"};
    forms::Ctl<forms::TextBox> CInReplyTo{this, "CInReplyTo"};

    // The attribute list, each attribute after one blank; built by Insert.
    String SEmail;

protected:
    void Form_Load() override;
    void cmdOk_Click() override;

private:
    void TabStrip1_Click();
    // The panel of the chosen tab lies in front; the other, behind it, cannot be reached.
    void bringToFront(bool general);
    void UpdateToHost();
    void UpdateFromAddress();
    void UpdateToAddress();
    void SetCmdOk();
};

} // namespace zova::ssi

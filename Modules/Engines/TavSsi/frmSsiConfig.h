// The dialogs of the configuration directives: the command echo (a list of ON and OFF),
// five dialogs of one token typed in a box, and the on-error dialog.
#pragma once

#include "SsiDialogParts.h"

namespace zova::ssi {

class frmSsiConfigEcho : public SsiDialog {
public:
    frmSsiConfigEcho();
    forms::Ctl<forms::ComboBox> CToken{this, "CToken"};

protected:
    void Form_Load() override;
    void cmdOk_Click() override;
};

// How a token dialog's Insert ends the modal display.
enum class InsertEnds { Hiding, UnloadRequest };

// A token typed in a box; Insert is enabled while the box is not empty.
class frmSsiConfigText : public SsiDialog {
public:
    forms::Ctl<forms::TextBox> CToken{this, "CToken"};

protected:
    frmSsiConfigText(const forms::FormDesign& design, InsertEnds ends);
    void cmdOk_Click() override;

private:
    void CToken_Change();
    InsertEnds ends_;
};

class frmSsiConfigErrMsg : public frmSsiConfigText {
public:
    frmSsiConfigErrMsg();
};
class frmSsiConfigPostfix : public frmSsiConfigText {
public:
    frmSsiConfigPostfix();
};
class frmSsiConfigPrefix : public frmSsiConfigText {
public:
    frmSsiConfigPrefix();
};
class frmSsiConfigSizeFmt : public frmSsiConfigText {
public:
    frmSsiConfigSizeFmt();
};
class frmSsiConfigTimeFmt : public frmSsiConfigText {
public:
    frmSsiConfigTimeFmt();
};

class frmSsiConfigOnErr : public SsiDialog {
public:
    frmSsiConfigOnErr();
    forms::Ctl<forms::ComboBox> CToken{this, "CToken"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CText{this, "CText"};

    // The finished attribute value, built by Insert.
    String SToken;

protected:
    void Form_Load() override;
    void cmdOk_Click() override;

private:
    void CToken_Click();
    void CToken_Change();
    void enableText(bool on);
};

} // namespace zova::ssi

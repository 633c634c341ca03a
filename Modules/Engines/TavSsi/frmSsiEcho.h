// frmSsiEcho: the server variable of the echo directive, chosen from the list or typed.
#pragma once

#include "SsiDialogParts.h"

namespace zova::ssi {

class frmSsiEcho : public SsiDialog {
public:
    frmSsiEcho();
    forms::Ctl<forms::ComboBox> CVariable{this, "CVariable"};

protected:
    void cmdOk_Click() override;

private:
    void SetCmdOk();
};

} // namespace zova::ssi

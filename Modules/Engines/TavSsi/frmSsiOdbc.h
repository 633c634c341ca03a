// The dialogs of the database directives: the connection (data source, user, password),
// the debug value, the output format, and the select statement put together from its
// clauses.
#pragma once

#include "SsiDialogParts.h"

namespace zova::ssi {

class frmSsiOdbcConnect : public SsiDialog {
public:
    frmSsiOdbcConnect();
    forms::Ctl<forms::TextBox> CDataBase{this, "CDataBase"};
    forms::Ctl<forms::TextBox> CUserName{this, "CUserName"};
    forms::Ctl<forms::TextBox> CPassword{this, "CPassword"};

protected:
    void cmdOk_Click() override;

private:
    void SetCmdOk();
};

// One value, which may be empty: Insert is enabled from the start.
class SsiOneValueDialog : public SsiDialog {
protected:
    using SsiDialog::SsiDialog;
    void cmdOk_Click() override;
};

class frmSsiOdbcDebug : public SsiOneValueDialog {
public:
    frmSsiOdbcDebug();
    forms::Ctl<forms::TextBox> CDebug{this, "CDebug"};
};

class frmSsiOdbcFormat : public SsiOneValueDialog {
public:
    frmSsiOdbcFormat();
    forms::Ctl<forms::TextBox> CFormat{this, "CFormat"};
};

class frmSsiOdbcSql : public SsiDialog {
public:
    frmSsiOdbcSql();
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::Label> Label3{this, "Label3"};
    forms::Ctl<forms::Label> Label4{this, "Label4"};
    forms::Ctl<forms::Label> Label5{this, "Label5"};
    forms::Ctl<forms::TextBox> CSelect{this, "CSelect"};
    forms::Ctl<forms::TextBox> CFrom{this, "CFrom"};
    forms::Ctl<forms::TextBox> CWhere{this, "CWhere"};
    forms::Ctl<forms::ComboBox> COperand{this, "COperand"};
    forms::Ctl<forms::TextBox> CFilter{this, "CFilter"};
    forms::Ctl<forms::TextBox> CLike{this, "CLike"};
    forms::Ctl<forms::TextBox> COrderBy{this, "COrderBy"};

    // The whole statement, built by Insert; the only result the caller reads.
    String SodbcSqlStatement;

protected:
    void cmdOk_Click() override;

private:
    void CSelect_Change();
    void CFrom_Change();
    void CWhere_Change();
};

} // namespace zova::ssi

/*
 * Builds and runs the dialog that collects a database connection: a sorted type list, server and
 * database names, and a user name with a masked password, grouped in two frames on the shared
 * NavDialog layout. The design is built once and registered by name. The constructor wires the
 * four text boxes to SetCmdOk, so Insert follows their contents. Form_Load preselects the first
 * type, cmdOk_Click records HitOk and hides, and cmdCancel_Click only hides, so the caller learns
 * the outcome from HitOk and reads the controls after the dialog closes.
 */
#include "frmJscDBConnect.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscDBConnectDesign() {
    // The function-local static builds the design on the first call, so the constructor and the
    // registration below share one object. The last list pairs control names with alternate French
    // captions; Label1 and the combo box have none.
    static const FormDesign d = navDialogDesign(
        {.name = "frmJscDBConnect",
         .width = 4905,
         .height = 4110,
         .tabStrip = {120, 120, 4695, 3495},
         .frame = {240, 480, 4455, 2985},
         .insert = {2520, 3720, 1095, 300},
         .cancel = {3720, 3720, 1095, 300}},
        {
            {make<Frame>, "fmDatabase", "", {120, 240, 4215, 1575}, u"Database"},
            {make<Label>, "Label1", "fmDatabase", {120, 240, 1455, 255}, u"&Type:"},
            {make<ComboBox>,
             "CDBType",
             "fmDatabase",
             {120, 480, 1455, 315},
             u"",
             {{u"Style", int16_t(vbComboDropdownList)},
              {u"Sorted", true},
              {u"List", u"DB2"},
              {u"List", u"INFORMIX"},
              {u"List", u"ODBC"},
              {u"List", u"ORACLE"},
              {u"List", u"SYBASE"}}},
            {make<Label>, "Label2", "fmDatabase", {1680, 240, 2415, 255}, u"&Server Name:"},
            {make<TextBox>, "CServerName", "fmDatabase", {1680, 480, 2415, 315}},
            {make<Label>, "Label3", "fmDatabase", {120, 840, 3975, 255}, u"&Database Name:"},
            {make<TextBox>, "CDatabase", "fmDatabase", {120, 1080, 3975, 300}},
            {make<Frame>, "fmUser", "", {120, 1920, 4215, 945}, u"User"},
            {make<Label>, "Label4", "fmUser", {120, 240, 1935, 255}, u"&Name:"},
            {make<TextBox>, "CUserName", "fmUser", {120, 480, 1935, 300}},
            {make<Label>, "Label5", "fmUser", {2160, 240, 1935, 255}, u"&Password:"},
            {make<TextBox>,
             "CPassword",
             "fmUser",
             {2160, 480, 1935, 300},
             u"",
             {{u"PasswordChar", u"*"}}},
        },
        {
            {"fmDatabase", u"Base de Donn\u00E9es"},
            {"Label2", u"Nom du &Serveur:"},
            {"Label3", u"Nom de la &Base de Donn\u00E9es:"},
            {"fmUser", u"Utilisateur"},
            {"Label4", u"&Nom:"},
            {"Label5", u"&Mot de Passe:"},
        });
    return d;
}

// Registering at namespace scope calls the design function during static initialisation, so the
// shared design exists before any dialog is constructed.
const FormRegistration registration(frmJscDBConnectDesign());

} // namespace

frmJscDBConnect::frmJscDBConnect() : NavDialog(frmJscDBConnectDesign()) {
    // The combo box is not wired: it is a dropdown list that Form_Load sets to an entry, so only
    // the four typed fields decide whether Insert is enabled.
    for (auto* box : {&CServerName.wire(), &CDatabase.wire(), &CUserName.wire(), &CPassword.wire()})
        box->onChange = [this] { SetCmdOk(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscDBConnect::Form_Load() {
    NavDialog::Form_Load();
    // Index 0 is the first entry after sorting, which with the designed list is DB2.
    CDBType->setListIndex(0);
}

void frmJscDBConnect::SetCmdOk() {
    // All four boxes must hold at least one character. For example, a filled server, database and
    // user name with an empty password keeps Insert disabled.
    cmdOk->setEnabled(!CServerName->text().empty() && !CDatabase->text().empty() &&
                      !CUserName->text().empty() && !CPassword->text().empty());
}

void frmJscDBConnect::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscDBConnect::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

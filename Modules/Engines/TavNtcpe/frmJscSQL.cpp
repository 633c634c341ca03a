/*
 * Builds the SQL statement dialog: a tall statement box and a connection box that the design
 * leaves disabled, together with its label. SetCmdOk is wired to both boxes. It enables Insert
 * from the statement alone unless Label1 has been enabled, in which case the connection must be
 * filled too. Insert sets HitOk and hides, and Cancel only hides.
 */
#include "frmJscSQL.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscSQLDesign() {
    static const FormDesign d = navDialogDesign(
        {.name = "frmJscSQL",
         .width = 4455,
         .height = 3510,
         .tabStrip = {120, 120, 4215, 2895},
         .frame = {240, 480, 3975, 2385},
         .insert = {2040, 3120, 1095, 300},
         .cancel = {3240, 3120, 1095, 300}},
        {
            {make<Label>, "lblObject", "", {120, 240, 3735, 255}, u"#"},
            {make<TextBox>, "CObject", "", {120, 480, 3735, 1155}},
            {make<Label>, "Label1", "", {120, 1680, 3735, 255}, u"#", {{u"Enabled", false}}},
            {make<TextBox>, "CConnection", "", {120, 1920, 3735, 300}, u"", {{u"Enabled", false}}},
        });
    return d;
}

const FormRegistration registration(frmJscSQLDesign());

} // namespace

frmJscSQL::frmJscSQL() : NavDialog(frmJscSQLDesign()) {
    CObject.wire().onChange = [this] { SetCmdOk(); };
    CConnection.wire().onChange = [this] { SetCmdOk(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscSQL::SetCmdOk() {
    const bool statement = !CObject->text().empty();
    // Label1's enabled state acts as the switch. With Label1 enabled, CObject "select 1" and an
    // empty CConnection, Insert stays disabled; with Label1 disabled, the same statement enables
    // it.
    cmdOk->setEnabled(Label1->enabled() ? statement && !CConnection->text().empty() : statement);
}

void frmJscSQL::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscSQL::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

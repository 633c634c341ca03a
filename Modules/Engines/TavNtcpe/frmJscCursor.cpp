/*
 * Builds and runs the cursor dialog: an SQL query, an Updatable check box, and two variable names,
 * the cursor and the connection. SetCmdOk enables Insert whenever the query or connection text
 * changes. Typed spaces are dropped from both name boxes, and Insert checks each non-empty name
 * with IsValidName before closing.
 */
#include "frmJscCursor.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscCursorDesign() {
    // Label3 starts disabled. The last list gives the French captions, keyed by control name.
    static const FormDesign d = navDialogDesign(
        {.name = "frmJscCursor",
         .width = 4455,
         .height = 4575,
         .tabStrip = {120, 120, 4215, 3975},
         .frame = {240, 480, 3975, 3465},
         .insert = {2040, 4200, 1095, 300},
         .cancel = {3240, 4200, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3735, 255}, u"&SQL Query:"},
            {make<TextBox>, "CSql", "", {120, 480, 3735, 915}},
            {make<CheckBox>, "CUpdatable", "", {120, 1500, 3735, 255}, u"&Updatable"},
            {make<Frame>, "Frame2", "", {120, 1800, 3735, 1575}, u"Variables Name:"},
            {make<Label>, "Label2", "Frame2", {120, 240, 3495, 255}, u"Curs&or (Optional):"},
            {make<TextBox>, "CCursor", "Frame2", {120, 480, 3495, 300}},
            {make<Label>,
             "Label3",
             "Frame2",
             {120, 840, 3495, 255},
             u"Co&nnection (Required):",
             {{u"Enabled", false}}},
            {make<TextBox>, "CConnection", "Frame2", {120, 1080, 3495, 300}},
        },
        {
            {"Label1", u"Requ\u00EAte &SQL:"},
            {"CUpdatable", u"&Mise \u00E0 Jour du Curseur"},
            {"Frame2", u"Nom des Variables:"},
            {"Label2", u"&Curseur (Facultatif):"},
            {"Label3", u"C&onnection (Obligatoire):"},
        });
    return d;
}

const FormRegistration registration(frmJscCursorDesign());

} // namespace

frmJscCursor::frmJscCursor() : NavDialog(frmJscCursorDesign()) {
    // Only CSql and CConnection re-run SetCmdOk; editing the cursor name never changes whether
    // Insert is enabled.
    CSql.wire().onChange = [this] { SetCmdOk(); };
    CConnection.wire().onChange = [this] { SetCmdOk(); };
    CCursor.wire().onKeyPress = [this](int16_t& KeyAscii) { NameBox_KeyPress(KeyAscii); };
    CConnection.wire().onKeyPress = [this](int16_t& KeyAscii) { NameBox_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscCursor::SetCmdOk() {
    const bool query = !CSql->text().empty();
    // With Label3 enabled, both the query and the connection are needed; otherwise the query alone
    // is enough. For example, query "select 1" with an empty connection and Label3 enabled leaves
    // Insert disabled.
    cmdOk->setEnabled(Label3->enabled() ? query && !CConnection->text().empty() : query);
}

// CCursor_KeyPress and CConnection_KeyPress: a name takes no space.
void frmJscCursor::NameBox_KeyPress(int16_t& KeyAscii) {
    // Setting KeyAscii to 0 drops the typed character.
    if (KeyAscii == ' ')
        KeyAscii = 0;
}

void frmJscCursor::cmdOk_Click() {
    // Empty names pass. The cursor name is checked before the connection name, and the first
    // invalid one goes to refuseName, leaving the dialog open with HitOk unchanged.
    if (!CCursor->text().empty() && !common::IsValidName(CCursor->text())) {
        refuseName(*CCursor);
        return;
    }
    if (!CConnection->text().empty() && !common::IsValidName(CConnection->text())) {
        refuseName(*CConnection);
        return;
    }
    // HitOk is set only after both names pass; Cancel never sets it.
    HitOk = true;
    hide();
}

void frmJscCursor::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

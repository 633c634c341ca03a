/*
 * Builds the frmJscCombo form and registers its design. The constructor wires Insert and Cancel.
 * Insert sets HitOk and hides the form; Cancel only hides it, leaving HitOk as it was, and that
 * flag is what tells the two buttons apart.
 */
#include "frmJscCombo.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscComboDesign() {
    // insertEnabled is true, so Insert can be used at once; nothing in this form enables or
    // disables it later.
    static const FormDesign d =
        navDialogDesign({.name = "frmJscCombo",
                         .width = 3630,
                         .height = 2055,
                         .tabStrip = {120, 120, 3375, 1455},
                         .frame = {240, 480, 3135, 945},
                         .insert = {1200, 1680, 1095, 300},
                         .insertEnabled = true,
                         .cancel = {2400, 1680, 1095, 300}},
                        {
                            {make<Label>, "lblObject", "", {120, 240, 2895, 255}, u"#"},
                            {make<ComboBox>,
                             "CObject",
                             "",
                             {120, 480, 2895, 315},
                             u"",
                             {{u"Style", int16_t(vbComboDropdownList)}, {u"Sorted", true}}},
                        });
    return d;
}

// Registers the design during static initialisation of this file.
const FormRegistration registration(frmJscComboDesign());

} // namespace

frmJscCombo::frmJscCombo() : NavDialog(frmJscComboDesign()) {
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscCombo::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscCombo::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

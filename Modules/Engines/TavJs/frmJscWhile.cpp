/*
 * Builds the while dialog from the shared wizard layout, with one condition box, and wires its
 * events. Insert is enabled only while the box holds text. Insert sets HitOk before hiding the
 * dialog, and Cancel only hides it. The condition is taken as typed, with no name check.
 */
#include "frmJscWhile.h"
#include "Modules/Common/WizardDialogDesign.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscWhile",
         .caption = u"While",
         .width = 4095,
         .height = 2055,
         .tabStrip = {120, 120, 3855, 1455},
         .tab = u"JavaScript",
         .frame = {240, 480, 3615, 975},
         .insert = {1680, 1680, 1095, 300},
         .cancel = {2880, 1680, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3375, 255}, u"Co&ndition:"},
            {make<TextBox>, "CWhile", "", {120, 480, 3375, 315}},
        });
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscWhile::frmJscWhile() : WizardDialog(design()) {
    CWhile.wire().onChange = [this] { CWhile_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscWhile::cmdCancel_Click() {
    hide();
}

void frmJscWhile::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscWhile::CWhile_Change() {
    // Any text enables Insert, even spaces alone, because only emptiness is tested.
    cmdOk->setEnabled(!CWhile->text().empty());
}

} // namespace zova::jsc

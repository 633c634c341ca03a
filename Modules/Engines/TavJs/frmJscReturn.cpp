/*
 * Builds the return dialog: one expression box, with Insert enabled from the start because the
 * expression may be left empty. Insert sets HitOk and hides; Cancel only hides, so HitOk is what
 * tells the two apart.
 */
#include "frmJscReturn.h"
#include "Modules/Common/WizardDialogDesign.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    // Insert starts enabled because no handler in this dialog ever enables it.
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscReturn",
         .caption = u"Return",
         .width = 3735,
         .height = 2055,
         .tabStrip = {120, 120, 3495, 1455},
         .tab = u"JavaScript",
         .frame = {240, 480, 3255, 975},
         .insert = {1320, 1680, 1095, 300},
         .insertEnabled = true,
         .cancel = {2520, 1680, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3015, 255}, u"&Expression:"},
            {make<TextBox>, "CReturn", "", {120, 480, 3015, 315}},
        });
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscReturn::frmJscReturn() : WizardDialog(design()) {
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscReturn::cmdCancel_Click() {
    hide();
}

void frmJscReturn::cmdOk_Click() {
    HitOk = true;
    hide();
}

} // namespace zova::jsc

/*
 * Builds the Math.pow() dialog: a base box and an exponent box that starts at "1", with both
 * passing keys through common::filterValueKey. Insert is enabled only while both boxes hold text.
 * The exponent is corrected on each change before Insert is rechecked, so the exponent's
 * correction is in place when the test runs. Insert sets HitOk and hides; Cancel only hides.
 */
#include "frmJscMathPow.h"
#include "Modules/Common/WizardDialogDesign.h"

#include "LeadingNumber.h"

#include "Modules/Common/ValueDialogs.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& frmJscMathPowDesign() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscMathPow",
         .caption = u"Math.pow()",
         .width = 3600,
         .height = 2070,
         .tabStrip = {120, 120, 3375, 1455},
         .tab = u"JavaScript",
         .frame = {240, 480, 3135, 975},
         .insert = {1200, 1680, 1095, 300},
         .cancel = {2400, 1680, 1095, 300}},
        {
            {make<Label>, "Label1", "", {600, 240, 615, 255}, u"&Base: "},
            {make<TextBox>, "CBase", "", {600, 480, 615, 315}},
            {make<Label>, "Label2", "", {1680, 240, 855, 255}, u"&Exponent: "},
            {make<TextBox>, "CExponant", "", {1680, 480, 855, 315}, u"", {{u"Text", u"1"}}},
        },
        {{"Label2", u"&Exposant: "}});
    return d;
}

const FormRegistration registration(frmJscMathPowDesign());

} // namespace

frmJscMathPow::frmJscMathPow() : WizardDialog(frmJscMathPowDesign()) {
    CBase.wire().onChange = [this] { CBase_Change(); };
    CBase.wire().onKeyPress = [this](int16_t& KeyAscii) { CBase_KeyPress(KeyAscii); };
    CExponant.wire().onChange = [this] { CExponant_Change(); };
    CExponant.wire().onKeyPress = [this](int16_t& KeyAscii) { CExponant_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

// The base is not corrected when emptied; Insert goes disabled instead.
void frmJscMathPow::CBase_Change() {
    SetCmdOk();
}

void frmJscMathPow::CBase_KeyPress(int16_t& KeyAscii) {
    common::filterValueKey(*CBase, KeyAscii);
}

// An empty exponent, or one whose leading number is 0, becomes "1".
void frmJscMathPow::CExponant_Change() {
    // E.g. clearing the exponent with Backspace leaves "", which the first test catches, and the
    // box shows "1" at once.
    if (CExponant->text().empty() || LeadingNumber(CExponant->text()) == 0)
        CExponant->setText(u"1");
    // Runs after the correction, so Insert is judged on the exponent as it now stands.
    SetCmdOk();
}

void frmJscMathPow::CExponant_KeyPress(int16_t& KeyAscii) {
    common::filterValueKey(*CExponant, KeyAscii);
}

// The exponent is kept non-empty by its change handler, so the base is what normally decides this.
void frmJscMathPow::SetCmdOk() {
    cmdOk->setEnabled(!CBase->text().empty() && !CExponant->text().empty());
}

void frmJscMathPow::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscMathPow::cmdCancel_Click() {
    hide();
}

} // namespace zova::jsc

/*
 * Asks for an array variable and one value; VarOpt makes the value optional. With VarOpt set, the
 * value box refuses spaces and no longer decides whether Insert is enabled, and a filled value is
 * checked against the reserved words.
 */
#include "frmJscArray.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

// Only Label1 gets a French caption; the other captions are the same in both languages.
const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscArray",
         .caption = u"Array.",
         .width = 3975,
         .height = 2655,
         .tabStrip = {120, 120, 3735, 2055},
         .tab = u"#",
         .frame = {240, 480, 3495, 1545},
         .insert = {1560, 2280, 1095, 300},
         .cancel = {2760, 2280, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3255, 255}, u"&Variable Name:"},
            {make<TextBox>, "CVariable", "", {120, 480, 3255, 315}},
            {make<Label>, "Label2", "", {120, 840, 3255, 255}, u"#"},
            {make<TextBox>, "CValue", "", {120, 1080, 3255, 315}},
        },
        {{"Label1", u"&Nom de la Variable"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscArray::frmJscArray() : WizardDialog(design()) {
    CVariable.wire().onChange = [this] { CVariable_Change(); };
    CValue.wire().onChange = [this] { CValue_Change(); };
    CVariable.wire().onKeyPress = [this](int16_t& KeyAscii) { CVariable_KeyPress(KeyAscii); };
    CValue.wire().onKeyPress = [this](int16_t& KeyAscii) { CValue_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

// The variable is always needed; the argument too unless it is optional.
void frmJscArray::SetCmdOk() {
    const bool variable = !CVariable->text().empty();
    // Example: with VarOpt true, variable "a" and an empty value enable Insert; with VarOpt false,
    // both boxes must be filled.
    cmdOk->setEnabled(VarOpt ? variable : variable && !CValue->text().empty());
}

void frmJscArray::CVariable_Change() {
    SetCmdOk();
}

void frmJscArray::CValue_Change() {
    // When the value is optional, changing its text never changes the button.
    if (!VarOpt)
        SetCmdOk();
}

void frmJscArray::CVariable_KeyPress(int16_t& KeyAscii) {
    // Setting KeyAscii to 0 drops the key, so a space never reaches the variable box.
    if (KeyAscii == ' ')
        KeyAscii = 0;
}

void frmJscArray::CValue_KeyPress(int16_t& KeyAscii) {
    // A required value accepts spaces; they are dropped only when the value is optional.
    if (VarOpt && KeyAscii == ' ')
        KeyAscii = 0;
}

void frmJscArray::accept() {
    // HitOk is set before hiding, so it tells an accepted dialog from a cancelled one.
    HitOk = true;
    hide();
}

// A name argument and its variable need only be no reserved words; otherwise the variable
// must be a name.
void frmJscArray::cmdOk_Click() {
    const String& variable = CVariable->text();
    if (VarOpt && !CValue->text().empty()) {
        // The value is checked first, so when both boxes hold reserved words only the value box is
        // refused.
        if (!common::IsNotReservedWord(CValue->text()))
            refuseName(*CValue, refused::functionEn, refused::functionFr);
        else if (!common::IsNotReservedWord(variable))
            refuseName(*CVariable, refused::variableEn, refused::variableFr);
        else
            accept();
        return;
    }
    // Used when the value is required or left empty: here the variable must pass IsValidName
    // rather than the reserved-word test.
    if (common::IsValidName(variable))
        accept();
    else
        refuseName(*CVariable, refused::variableEn, refused::variableFr);
}

void frmJscArray::cmdCancel_Click() {
    hide();
}

} // namespace zova::jsc

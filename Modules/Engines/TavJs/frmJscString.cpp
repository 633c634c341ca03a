/*
 * Builds the single-box object dialog, whose caption, tab and label are "#" placeholders in the
 * design. Insert is enabled while the box holds text. When Var is true, keys are filtered to
 * letters and digits and Insert runs common::IsValidName. A refused text goes to refuseName with
 * the variable messages, and the dialog stays open. When Var is false any text is accepted. Insert
 * only hides, Cancel empties the box first, and a close while CanUnload is false is turned into
 * Cancel.
 */
#include "frmJscString.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d =
        common::wizardDialogDesign({.name = "frmJscString",
                                    .caption = u"",
                                    .width = 3600,
                                    .height = 2070,
                                    .tabStrip = {120, 120, 3375, 1455},
                                    .tab = u"#",
                                    .frame = {240, 480, 3135, 945},
                                    .insert = {1200, 1680, 1095, 300},
                                    .cancel = {2400, 1680, 1095, 300}},
                                   {
                                       {make<Label>, "Label1", "", {120, 240, 2895, 255}, u"#"},
                                       {make<TextBox>, "CObject", "", {120, 480, 2895, 315}},
                                   });
    return d;
}

const FormRegistration registration(design());

// ASCII letters and digits only, by code range; e.g. '_' (95) and '$' (36) fall outside and are
// refused.
bool isNameKey(int16_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

} // namespace

frmJscString::frmJscString() : WizardDialog(design()) {
    CObject.wire().onChange = [this] { CObject_Change(); };
    CObject.wire().onKeyPress = [this](int16_t& KeyAscii) { CObject_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscString::CObject_Change() {
    cmdOk->setEnabled(!CObject->text().empty());
}

// A variable name takes letters and digits; control keys pass.
void frmJscString::CObject_KeyPress(int16_t& KeyAscii) {
    // Backspace (8) is below 32 and passes, so a name can still be edited; setting 0 discards the
    // key.
    if (Var && KeyAscii >= 32 && !isNameKey(KeyAscii))
        KeyAscii = 0;
}

void frmJscString::cmdCancel_Click() {
    CObject->setText(u"");
    hide();
}

void frmJscString::cmdOk_Click() {
    // With Var false the text is accepted as typed, e.g. a quoted string literal.
    if (Var && !common::IsValidName(CObject->text())) {
        refuseName(*CObject, refused::variableEn, refused::variableFr);
        return;
    }
    hide();
}

// The close box acts as Cancel: it empties the answer.
void frmJscString::Form_QueryUnload(int16_t& Cancel, int16_t) {
    if (!CanUnload) {
        Cancel = 1;
        cmdCancel_Click();
    }
}

} // namespace zova::jsc

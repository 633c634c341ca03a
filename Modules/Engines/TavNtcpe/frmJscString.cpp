/*
 * Builds the single-box dialog whose meaning is switched by the Var flag. With Var set, the box
 * takes a variable name: spaces are swallowed while typing, and the text must pass
 * common::IsValidName before Insert closes the dialog. Without Var, any non-empty text is
 * accepted. Insert follows whether the box is empty, and Cancel hides without setting HitOk.
 */
#include "frmJscString.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscStringDesign() {
    static const FormDesign d =
        navDialogDesign({.name = "frmJscString",
                         .width = 4455,
                         .height = 2055,
                         .tabStrip = {120, 120, 4215, 1455},
                         .frame = {240, 480, 3975, 945},
                         .insert = {2040, 1680, 1095, 300},
                         .cancel = {3240, 1680, 1095, 300}},
                        {
                            {make<Label>, "lblObject", "", {120, 240, 3735, 255}, u"#"},
                            {make<TextBox>, "CObject", "", {120, 480, 3735, 315}},
                        });
    return d;
}

const FormRegistration registration(frmJscStringDesign());

} // namespace

frmJscString::frmJscString() : NavDialog(frmJscStringDesign()) {
    CObject.wire().onChange = [this] { CObject_Change(); };
    CObject.wire().onKeyPress = [this](int16_t& KeyAscii) { CObject_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscString::CObject_Change() {
    cmdOk->setEnabled(!CObject->text().empty());
}

void frmJscString::CObject_KeyPress(int16_t& KeyAscii) {
    // Setting KeyAscii to 0 cancels the keystroke, so a space never reaches a name box; free text
    // keeps its spaces.
    if (Var && KeyAscii == ' ')
        KeyAscii = 0;
}

void frmJscString::cmdOk_Click() {
    // For a rejected name, refuseName gets the box and the method returns before HitOk and hide,
    // so the dialog stays open for correction.
    if (Var && !common::IsValidName(CObject->text())) {
        refuseName(*CObject);
        return;
    }
    HitOk = true;
    hide();
}

void frmJscString::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

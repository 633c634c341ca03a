/*
 * Builds the two-box dialog: two labelled text boxes under "#" captions, both of which must hold
 * text before Insert is enabled. The upper box always takes the name key filter and is checked
 * with common::IsValidName on Insert. The lower box gets the same filter and check only when Var
 * is true. A refused box is handed to refuseName with the variable messages, and the dialog stays
 * open. Insert only hides, Cancel empties both boxes before hiding, and a close while CanUnload is
 * false becomes Cancel.
 */
#include "frmJscString2.h"
#include "Modules/Common/WizardDialogDesign.h"

#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

// The "#" captions are placeholders that every caller replaces.
const FormDesign& frmJscString2Design() {
    static const FormDesign d =
        common::wizardDialogDesign({.name = "frmJscString2",
                                    .caption = u"",
                                    .width = 3600,
                                    .height = 2670,
                                    .tabStrip = {120, 120, 3375, 2055},
                                    .tab = u"#",
                                    .frame = {240, 480, 3135, 1545},
                                    .insert = {1200, 2280, 1095, 300},
                                    .cancel = {2400, 2280, 1095, 300}},
                                   {
                                       {make<Label>, "Label1", "", {120, 240, 2895, 255}, u"#"},
                                       {make<TextBox>, "CObject", "", {120, 480, 2895, 315}},
                                       {make<Label>, "Label2", "", {120, 840, 2895, 255}, u"#"},
                                       {make<TextBox>, "CObject2", "", {120, 1080, 2895, 315}},
                                   });
    return d;
}

const FormRegistration registration(frmJscString2Design());

} // namespace

// Has external linkage, being declared in the header, so other files can call it. E.g. 'a' (97)
// passes, '-' (45) becomes 0, and Tab (9) or Backspace (8) pass because they are below 32.
void filterNameKey(int16_t& KeyAscii) {
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    const bool upper = KeyAscii >= 'A' && KeyAscii <= 'Z';
    const bool lower = KeyAscii >= 'a' && KeyAscii <= 'z';
    if (KeyAscii >= 32 && !digit && !upper && !lower)
        KeyAscii = 0;
}

frmJscString2::frmJscString2() : WizardDialog(frmJscString2Design()) {
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    CObject.wire().onChange = [this] { CObject_Change(); };
    CObject.wire().onKeyPress = [this](int16_t& KeyAscii) { CObject_KeyPress(KeyAscii); };
    CObject2.wire().onChange = [this] { CObject2_Change(); };
    CObject2.wire().onKeyPress = [this](int16_t& KeyAscii) { CObject2_KeyPress(KeyAscii); };
}

void frmJscString2::cmdCancel_Click() {
    CObject->setText(u"");
    CObject2->setText(u"");
    hide();
}

void frmJscString2::cmdOk_Click() {
    // The upper box is checked first, so when both are bad only the upper one is refused on this
    // click.
    if (!common::IsValidName(CObject->text())) {
        refuseName(*CObject, refused::variableEn, refused::variableFr);
        return;
    }
    // With Var false the lower box is accepted as typed, once non-empty.
    if (Var && !common::IsValidName(CObject2->text())) {
        refuseName(*CObject2, refused::variableEn, refused::variableFr);
        return;
    }
    hide();
}

void frmJscString2::CObject_Change() {
    cmdOk->setEnabled(!CObject->text().empty() && !CObject2->text().empty());
}

void frmJscString2::CObject_KeyPress(int16_t& KeyAscii) {
    filterNameKey(KeyAscii);
}

void frmJscString2::CObject2_Change() {
    // Both change handlers use the same test, so Insert reflects both boxes whichever one changes.
    cmdOk->setEnabled(!CObject->text().empty() && !CObject2->text().empty());
}

void frmJscString2::CObject2_KeyPress(int16_t& KeyAscii) {
    // With Var false every key reaches the lower box unfiltered.
    if (Var)
        filterNameKey(KeyAscii);
}

// A close while the caller still needs the boxes acts as Cancel: both boxes emptied.
void frmJscString2::Form_QueryUnload(int16_t& Cancel, int16_t) {
    if (!CanUnload) {
        Cancel = 1;
        cmdCancel_Click();
    }
}

} // namespace zova::jsc

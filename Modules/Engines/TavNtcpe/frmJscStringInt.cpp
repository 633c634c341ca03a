/*
 * Builds the dialog that asks for a name and a non-negative number. CIndex starts at "0" and is
 * paired with UpDown1, which steps it by one between 0 and 32765. Keystrokes in CIndex are
 * filtered by common::filterValueKey, and an emptied box is reset to "0". Insert depends only on
 * CObject being filled and on that name passing common::IsValidName. The number is left for the
 * caller to read.
 */
#include "frmJscStringInt.h"

#include "Modules/Common/ModJavaScript.h"
#include "Modules/Common/ValueDialogs.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscStringIntDesign() {
    // BuddyControl ties UpDown1 to CIndex by name, so the arrows drive that box; its Value of 0
    // matches the box's initial text.
    static const FormDesign d = navDialogDesign(
        {.name = "frmJscStringInt",
         .width = 5040,
         .height = 2055,
         .tabStrip = {120, 120, 4815, 1455},
         .frame = {240, 480, 4575, 945},
         .insert = {2640, 1680, 1095, 300},
         .cancel = {3840, 1680, 1095, 300}},
        {
            {make<Label>, "lblObject", "", {120, 240, 3135, 255}, u"#"},
            {make<TextBox>, "CObject", "", {120, 480, 3135, 315}},
            {make<Label>, "lblResult", "", {3360, 240, 1095, 255}, u"Inde&x:"},
            {make<TextBox>, "CIndex", "", {3360, 480, 855, 315}, u"", {{u"Text", u"0"}}},
            {make<UpDown>,
             "UpDown1",
             "",
             {4216, 480, 240, 315},
             u"",
             {{u"BuddyControl", u"CIndex"},
              {u"Min", int32_t(0)},
              {u"Max", int32_t(32765)},
              {u"Increment", int32_t(1)},
              {u"Value", int32_t(0)}}},
        });
    return d;
}

const FormRegistration registration(frmJscStringIntDesign());

} // namespace

frmJscStringInt::frmJscStringInt() : NavDialog(frmJscStringIntDesign()) {
    CObject.wire().onChange = [this] { CObject_Change(); };
    CObject.wire().onKeyPress = [this](int16_t& KeyAscii) { CObject_KeyPress(KeyAscii); };
    CIndex.wire().onChange = [this] { CIndex_Change(); };
    CIndex.wire().onKeyPress = [this](int16_t& KeyAscii) { CIndex_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscStringInt::CObject_Change() {
    cmdOk->setEnabled(!CObject->text().empty());
}

void frmJscStringInt::CObject_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == ' ')
        KeyAscii = 0;
}

// An emptied number box shows "0" again.
void frmJscStringInt::CIndex_Change() {
    // After the reset the box is non-empty, so a nested change call ends at this test instead of
    // resetting again.
    if (CIndex->text().empty())
        CIndex->setText(u"0");
}

void frmJscStringInt::CIndex_KeyPress(int16_t& KeyAscii) {
    // The helper receives the box as well as the key, so it can judge the keystroke against the
    // box's current content.
    common::filterValueKey(*CIndex, KeyAscii);
}

void frmJscStringInt::cmdOk_Click() {
    // Only the name is validated. CIndex is not checked here, so its content is whatever the key
    // filter and the up-down control let through.
    if (!common::IsValidName(CObject->text())) {
        refuseName(*CObject);
        return;
    }
    HitOk = true;
    hide();
}

void frmJscStringInt::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

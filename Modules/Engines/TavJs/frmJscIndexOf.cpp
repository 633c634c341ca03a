/*
 * Builds the indexOf dialog from the shared object-dialog layout. It adds a searched-text box and
 * a start box paired with a spin button. Insert is enabled only while both the object box and the
 * searched-text box hold text. The start box is refilled with "0" whenever it goes empty, and its
 * keys pass through common::filterValueKey. Insert hands the dialog and the object box to
 * acceptObject, which decides how it closes; Cancel only hides.
 */
#include "frmJscIndexOf.h"

#include "ObjectDialogs.h"

#include "Modules/Common/ValueDialogs.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& frmJscIndexOfDesign() {
    static const FormDesign d = objectDialogDesign(
        "frmJscIndexOf", u"", 2655, u"", u"&Variable Name / String:",
        {
            {make<Label>, "Label2", "Frame1", {120, 840, 2655, 255}, u"&Substring:"},
            {make<TextBox>, "CSubstring", "Frame1", {120, 1080, 2655, 315}},
            {make<Label>, "Label3", "Frame1", {2880, 840, 975, 255}, u"St&art:"},
            common::valueBox("CIndex", -1, {2880, 1080, 705, 315}),
            common::valueSpin("UpDown1", "CIndex", {3586, 1080, 240, 315}),
        },
        {
            {"Label2", u"&Cha\u00EEne de Caract\u00E8res:"},
            {"Label3", u"&D\u00E9but:"},
        });
    return d;
}

const FormRegistration registration(frmJscIndexOfDesign());

} // namespace

frmJscIndexOf::frmJscIndexOf() : WizardDialog(frmJscIndexOfDesign()) {
    CIndex.wire().onChange = [this] { CIndex_Change(); };
    CIndex.wire().onKeyPress = [this](int16_t& KeyAscii) { CIndex_KeyPress(KeyAscii); };
    CSubstring.wire().onChange = [this] { CSubstring_Change(); };
    CVariable.wire().onChange = [this] { CVariable_Change(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
}

// The object and the searched text are required; the start is not.
void frmJscIndexOf::SetCmdOk() {
    cmdOk->setEnabled(!CVariable->text().empty() && !CSubstring->text().empty());
}

// Keeps the start from going blank: e.g. deleting the "5" in "5" leaves "" and the box shows "0".
void frmJscIndexOf::CIndex_Change() {
    if (CIndex->text().empty())
        CIndex->setText(u"0");
}

void frmJscIndexOf::CIndex_KeyPress(int16_t& KeyAscii) {
    common::filterValueKey(*CIndex, KeyAscii);
}

void frmJscIndexOf::CSubstring_Change() {
    // Both required boxes recheck Insert on every change; the start box needs no recheck.
    SetCmdOk();
}

void frmJscIndexOf::CVariable_Change() {
    SetCmdOk();
}

void frmJscIndexOf::cmdCancel_Click() {
    hide();
}

void frmJscIndexOf::cmdOk_Click() {
    acceptObject(*this, *CVariable);
}

} // namespace zova::jsc

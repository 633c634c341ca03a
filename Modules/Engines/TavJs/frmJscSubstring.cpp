/*
 * Builds the substring dialog from the shared object-dialog layout. It adds a start box and an end
 * box, each paired with a spin button. Both number boxes are refilled with "0" when emptied and
 * pass keys through common::filterValueKey. Insert is enabled from the object box alone and hands
 * the dialog and that box to acceptObject; Cancel only hides. Label3 and the second design
 * argument hold "#" placeholders.
 */
#include "frmJscSubstring.h"

#include "ObjectDialogs.h"

#include "Modules/Common/ValueDialogs.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& frmJscSubstringDesign() {
    // Only Label2 gets a replacement caption; Label3 keeps "#" in the design.
    static const FormDesign d =
        objectDialogDesign("frmJscSubstring", u"#", 2670, u"", u"&Variable Name / String:",
                           {
                               {make<Label>, "Label2", "Frame1", {360, 840, 1215, 255}, u"St&art:"},
                               common::valueBox("CStart", -1, {360, 1080, 1020, 315}),
                               common::valueSpin("UpDown1", "CStart", {1380, 1080, 240, 315}),
                               {make<Label>, "Label3", "Frame1", {2280, 840, 1215, 255}, u"#"},
                               common::valueBox("CEnd", -1, {2280, 1080, 1020, 315}),
                               common::valueSpin("UpDown2", "CEnd", {3300, 1080, 240, 315}),
                           },
                           {
                               {"Label2", u"&D\u00E9but:"},
                           });
    return d;
}

const FormRegistration registration(frmJscSubstringDesign());

} // namespace

frmJscSubstring::frmJscSubstring() : WizardDialog(frmJscSubstringDesign()) {
    CEnd.wire().onChange = [this] { CEnd_Change(); };
    CEnd.wire().onKeyPress = [this](int16_t& KeyAscii) { CEnd_KeyPress(KeyAscii); };
    CStart.wire().onChange = [this] { CStart_Change(); };
    CStart.wire().onKeyPress = [this](int16_t& KeyAscii) { CStart_KeyPress(KeyAscii); };
    CVariable.wire().onChange = [this] { CVariable_Change(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
}

void frmJscSubstring::CEnd_Change() {
    // E.g. selecting "12" and deleting it leaves "", and the box shows "0", so the end never stays
    // empty.
    if (CEnd->text().empty())
        CEnd->setText(u"0");
}

void frmJscSubstring::CEnd_KeyPress(int16_t& KeyAscii) {
    common::filterValueKey(*CEnd, KeyAscii);
}

void frmJscSubstring::CStart_Change() {
    // Same rule as the end box; start and end are corrected independently, with no comparison
    // between them.
    if (CStart->text().empty())
        CStart->setText(u"0");
}

void frmJscSubstring::CStart_KeyPress(int16_t& KeyAscii) {
    common::filterValueKey(*CStart, KeyAscii);
}

// Only the object is required; the numbers always hold one.
void frmJscSubstring::CVariable_Change() {
    cmdOk->setEnabled(!CVariable->text().empty());
}

void frmJscSubstring::cmdCancel_Click() {
    hide();
}

void frmJscSubstring::cmdOk_Click() {
    acceptObject(*this, *CVariable);
}

} // namespace zova::jsc

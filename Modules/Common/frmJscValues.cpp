#include "frmJscValues.h"

#include "ValueDialogs.h"

namespace zova::common {

namespace {

using namespace forms;

const FormDesign& frmJscValuesDesign() {
    static const FormDesign d =
        valueDialogDesign("frmJscValues", u"&Values", u"&Valeurs",
                          {
                              valueBox("CValue", 0, {360, 240, 660, 315}),
                              valueSpin("UpDown1", "CValue(0)", {1021, 240, 195, 315}),
                              {make<Label>,
                               "Label1",
                               "Frame1",
                               {1320, 330, 495, 255},
                               u",",
                               {{u"Alignment", vbCenter}}},
                              valueBox("CValue", 1, {1920, 240, 660, 315}),
                              valueSpin("UpDown2", "CValue(1)", {2581, 240, 195, 315}),
                          });
    return d;
}

const FormRegistration registration(frmJscValuesDesign());

} // namespace

frmJscValues::frmJscValues() : WizardDialog(frmJscValuesDesign()) {
    for (TextBox* box : CValue.wire()) {
        const int16_t index = box->index();
        box->onChange = [this, index] { CValue_Change(index); };
        box->onKeyPress = [this, index](int16_t& KeyAscii) { CValue_KeyPress(index, KeyAscii); };
    }
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscValues::Form_Load() {
    WizardDialog::Form_Load();
    runValueDialogLoadStep(*this);
}

void frmJscValues::CValue_Change(int16_t Index) {
    if (CValue(Index).text().empty())
        CValue(Index).setText(u"0");
    SetCmdOk();
}

void frmJscValues::CValue_KeyPress(int16_t Index, int16_t& KeyAscii) {
    filterValueKey(CValue(Index), KeyAscii);
}

void frmJscValues::SetCmdOk() {
    cmdOk->setEnabled(!CValue(0).text().empty() && !CValue(1).text().empty());
}

void frmJscValues::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscValues::cmdCancel_Click() {
    hide();
}

} // namespace zova::common

#include "frmJscValue.h"

#include "ValueDialogs.h"

namespace zova::common {

namespace {

using namespace forms;

const FormDesign& frmJscValueDesign() {
    static const FormDesign d =
        valueDialogDesign("frmJscValue", u"&Value", u"&Valeur",
                          {
                              valueBox("CValue", -1, {720, 240, 780, 315}),
                              valueSpin("UpDown1", "CValue", {1500, 240, 195, 315}),
                          });
    return d;
}

const FormRegistration registration(frmJscValueDesign());

} // namespace

frmJscValue::frmJscValue() : WizardDialog(frmJscValueDesign()) {
    CValue.wire().onChange = [this] { CValue_Change(); };
    CValue.wire().onKeyPress = [this](int16_t& KeyAscii) { CValue_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscValue::Form_Load() {
    WizardDialog::Form_Load();
    runValueDialogLoadStep(*this);
}

void frmJscValue::CValue_Change() {
    if (CValue->text().empty())
        CValue->setText(u"0");
    SetCmdOk();
}

void frmJscValue::CValue_KeyPress(int16_t& KeyAscii) {
    filterValueKey(*CValue, KeyAscii);
}

void frmJscValue::SetCmdOk() {
    cmdOk->setEnabled(!CValue->text().empty());
}

void frmJscValue::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscValue::cmdCancel_Click() {
    hide();
}

} // namespace zova::common

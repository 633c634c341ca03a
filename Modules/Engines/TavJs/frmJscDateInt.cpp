#include "frmJscDateInt.h"
#include "Modules/Common/WizardDialogDesign.h"

#include "LeadingNumber.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"
#include "Modules/Common/ValueDialogs.h"

namespace zova::jsc {

using namespace forms;

namespace {

// The common table holds the variable's frame; the value's frame goes beside it.
const FormDesign& frmJscDateIntDesign() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscDateInt",
         .caption = u"Date.",
         .width = 4800,
         .height = 1815,
         .tabStrip = {120, 120, 4575, 1215},
         .tab = u"JavaScript",
         .frame = {240, 480, 2775, 705},
         .frameCaption = u"&Variable Name",
         .insert = {2400, 1440, 1095, 300},
         .cancel = {3600, 1440, 1095, 300},
         .insertName = "cmdInsert"},
        {{make<TextBox>, "CVariable", "", {120, 240, 2535, 315}}},
        {{"Frame1", u"&Nom de la Variable"}, {"Frame2", u"&Valeur"}},
        {
            {make<Frame>, "Frame2", "", {3120, 480, 1455, 705}, u"V&alue"},
            {make<TextBox>, "CNum", "Frame2", {120, 240, 1020, 315}, u"", {{u"Text", u"0"}}},
            {make<UpDown>,
             "UpDown1",
             "Frame2",
             {1120, 240, 195, 315},
             u"",
             {{u"BuddyControl", u"CNum"},
              {u"Min", int32_t(0)},
              {u"Max", int32_t(10)},
              {u"Increment", int32_t(1)},
              {u"Value", int32_t(0)}}},
        });
    return d;
}

const FormRegistration registration(frmJscDateIntDesign());

} // namespace

frmJscDateInt::frmJscDateInt() : WizardDialog(frmJscDateIntDesign()) {
    CVariable.wire().onChange = [this] { CVariable_Change(); };
    CVariable.wire().onKeyPress = [this](int16_t& KeyAscii) { CVariable_KeyPress(KeyAscii); };
    CNum.wire().onChange = [this] { CNum_Change(); };
    CNum.wire().onKeyPress = [this](int16_t& KeyAscii) { CNum_KeyPress(KeyAscii); };
    UpDown1.wire().onDownClick = [this] { UpDown1_DownClick(); };
    cmdInsert.wire().onClick = [this] { cmdInsert_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscDateInt::CVariable_Change() {
    cmdInsert->setEnabled(!CVariable->text().empty());
}

// No blank in a variable name.
void frmJscDateInt::CVariable_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == 32)
        KeyAscii = 0;
}

void frmJscDateInt::CNum_Change() {
    if (CNum->text().empty())
        CNum->setText(u"0");
}

void frmJscDateInt::CNum_KeyPress(int16_t& KeyAscii) {
    common::filterValueKey(*CNum, KeyAscii);
}

void frmJscDateInt::UpDown1_DownClick() {
    if (!tag().empty() && LeadingNumber(CNum->text()) == 0)
        CNum->setText(u"1");
}

void frmJscDateInt::cmdInsert_Click() {
    if (!common::IsValidName(CVariable->text())) {
        refuseName(*CVariable, refused::variableEn, refused::variableFr);
        return;
    }
    HitOk = true;
    hide();
}

void frmJscDateInt::cmdCancel_Click() {
    hide();
}

} // namespace zova::jsc

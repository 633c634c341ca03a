/*
 * Builds the dialog for a String call that takes one number: the object box in a first frame and a
 * number box with a spin button in a second frame. The spin range is 0 to 10 in the design and is
 * reset on each activation from the member named in tag(). The number box is refilled with "0"
 * when emptied and filters keys through common::filterValueKey. Insert, enabled while the object
 * box holds text, hands the dialog and that box to acceptObject; Cancel only hides.
 */
#include "frmJscStringInt.h"

#include "LeadingNumber.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "ObjectDialogs.h"

#include "Modules/Common/ValueDialogs.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& frmJscStringIntDesign() {
    // The number's frame stands beside the object's, before the buttons.
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscStringInt",
         .caption = u"",
         .width = 5775,
         .height = 1815,
         .tabStrip = {120, 120, 5535, 1215},
         .tab = u"",
         .frame = {240, 480, 3975, 705},
         .frameCaption = u"&Variable Name / String",
         .insert = {3360, 1440, 1095, 300},
         .cancel = {4560, 1440, 1095, 300}},
        {{make<TextBox>, "CVariable", "Frame1", {120, 240, 3735, 315}}},
        {{"Frame1", String(frenchObjectLabel)}},
        {
            {make<Frame>, "Frame2", "", {4320, 480, 1215, 705}, u""},
            {make<TextBox>, "CInteger", "Frame2", {120, 240, 780, 315}, u"", {{u"Text", u"0"}}},
            {make<UpDown>,
             "UpDown1",
             "Frame2",
             {900, 240, 195, 315},
             u"",
             {{u"BuddyControl", u"CInteger"},
              {u"Min", int32_t(0)},
              {u"Max", int32_t(10)},
              {u"Increment", int32_t(1)},
              {u"Value", int32_t(0)}}},
        });
    return d;
}

const FormRegistration registration(frmJscStringIntDesign());

// The largest number a font size box shows.
constexpr double maxFontSize = 7;

} // namespace

frmJscStringInt::frmJscStringInt() : WizardDialog(frmJscStringIntDesign()) {
    CInteger.wire().onChange = [this] { CInteger_Change(); };
    CInteger.wire().onKeyPress = [this](int16_t& KeyAscii) { CInteger_KeyPress(KeyAscii); };
    CVariable.wire().onChange = [this] { CVariable_Change(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
}

// The range of the spin button follows the member named in Tag.
void frmJscStringInt::Form_Activate() {
    WizardDialog::Form_Activate();
    // A tag other than these two keeps the range last set, e.g. 0 to 10 from the design on the
    // first show.
    if (tag() == u"charAt") {
        UpDown1->setMin(0);
        UpDown1->setMax(15000);
    } else if (tag() == u"fontsize") {
        UpDown1->setMin(-7);
        UpDown1->setMax(7);
    }
}

void frmJscStringInt::CInteger_Change() {
    if (CInteger->text().empty())
        CInteger->setText(u"0");
    // E.g. "12" under fontsize reads as 12, above maxFontSize, and becomes "7". Under any other
    // tag no upper cap is applied here.
    if (tag() == u"fontsize" && LeadingNumber(CInteger->text()) > maxFontSize)
        CInteger->setText(u"7");
}

void frmJscStringInt::CInteger_KeyPress(int16_t& KeyAscii) {
    common::filterValueKey(*CInteger, KeyAscii);
}

void frmJscStringInt::CVariable_Change() {
    // The number is not part of the test, since it is refilled whenever emptied.
    cmdOk->setEnabled(!CVariable->text().empty());
}

void frmJscStringInt::cmdCancel_Click() {
    hide();
}

void frmJscStringInt::cmdOk_Click() {
    acceptObject(*this, *CVariable);
}

} // namespace zova::jsc

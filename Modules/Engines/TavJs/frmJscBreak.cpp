#include "frmJscBreak.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscBreak",
         .caption = u"Break",
         .width = 4215,
         .height = 2055,
         .tabStrip = {120, 120, 3975, 1455},
         .tab = u"JavaScript",
         .frame = {240, 480, 3735, 975},
         .insert = {1800, 1680, 1095, 300},
         .insertEnabled = true,
         .cancel = {3000, 1680, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3495, 255}, u"&Label:"},
            {make<TextBox>, "CLabel", "", {120, 480, 3495, 315}},
        });
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscBreak::frmJscBreak() : WizardDialog(design()) {
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscBreak::cmdCancel_Click() {
    hide();
}

// The empty label is a valid name: Insert with an empty box writes a bare break.
void frmJscBreak::cmdOk_Click() {
    if (common::IsValidName(CLabel->text())) {
        HitOk = true;
        hide();
    } else {
        refuseName(*CLabel, refused::labelEn, refused::labelFr);
    }
}

} // namespace zova::jsc

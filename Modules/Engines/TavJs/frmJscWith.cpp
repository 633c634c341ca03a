/*
 * Builds the with dialog from the shared wizard layout, with one object box and a French label.
 * Insert is enabled while the box holds any text. On Insert the text must pass
 * common::IsValidName: a passing object sets HitOk and hides the dialog. A failing one is refused
 * with the object messages, and the dialog stays open so it can be corrected.
 */
#include "frmJscWith.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscWith",
         .caption = u"With",
         .width = 3135,
         .height = 2055,
         .tabStrip = {120, 120, 2895, 1455},
         .tab = u"JavaScript",
         .frame = {240, 480, 2655, 975},
         .insert = {720, 1680, 1095, 300},
         .cancel = {1920, 1680, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 2415, 255}, u"O&bject:"},
            {make<TextBox>, "CWith", "", {120, 480, 2415, 315}},
        },
        {{"Label1", u"&Objet"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscWith::frmJscWith() : WizardDialog(design()) {
    CWith.wire().onChange = [this] { CWith_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscWith::cmdCancel_Click() {
    hide();
}

void frmJscWith::cmdOk_Click() {
    if (common::IsValidName(CWith->text())) {
        HitOk = true;
        hide();
    } else {
        refuseName(*CWith, refused::objectEn, refused::objectFr);
    }
}

void frmJscWith::CWith_Change() {
    cmdOk->setEnabled(!CWith->text().empty());
}

} // namespace zova::jsc

/*
 * Builds and runs the Function dialog: a name box and a parameters box on the shared wizard
 * layout. The parameters box and its label start disabled and follow the name box, going enabled
 * while it holds text, and Insert is enabled by the same test. Insert sets HitOk and hides only
 * when common::IsValidName accepts the name. Otherwise it hands the box and the function messages
 * to refuseName and stays open. Cancel hides without touching HitOk.
 */
#include "frmJscFunction.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

// Built once on first call and shared by the registration below and every constructor. The last
// list pairs control names with replacement captions.
const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscFunction",
         .caption = u"Function",
         .width = 3855,
         .height = 2655,
         .tabStrip = {120, 120, 3615, 2055},
         .tab = u"JavaScript",
         .frame = {240, 480, 3375, 1575},
         .insert = {1440, 2280, 1095, 300},
         .cancel = {2640, 2280, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3135, 255}, u"&Name:"},
            {make<TextBox>, "CName", "", {120, 480, 3135, 315}},
            {make<Label>, "Label2", "", {120, 840, 3135, 255}, u"&Parameters:"},
            {make<TextBox>, "CParameters", "", {120, 1080, 3135, 315}, u"", {{u"Enabled", false}}},
        },
        {{"Label1", u"&Nom:"}, {"Label2", u"&Paramètres:"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscFunction::frmJscFunction() : WizardDialog(design()) {
    CName.wire().onChange = [this] { CName_Change(); };
    CParameters.wire().onChange = [this] { CParameters_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscFunction::SetCmdOk() {
    cmdOk->setEnabled(!CName->text().empty());
}

void frmJscFunction::cmdCancel_Click() {
    hide();
}

void frmJscFunction::cmdOk_Click() {
    if (common::IsValidName(CName->text())) {
        HitOk = true;
        hide();
    } else {
        refuseName(*CName, refused::functionEn, refused::functionFr);
    }
}

// Emptying the name disables the parameters box again but keeps whatever it holds.
void frmJscFunction::CName_Change() {
    const bool filled = !CName->text().empty();
    Label2->setEnabled(filled);
    CParameters->setEnabled(filled);
    SetCmdOk();
}

void frmJscFunction::CParameters_Change() {
    // Insert depends on the name alone, so this only rechecks the same test.
    SetCmdOk();
}

} // namespace zova::jsc

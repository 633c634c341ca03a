#include "frmJscForIn.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscForIn",
         .caption = u"For... In...",
         .width = 3840,
         .height = 2670,
         .tabStrip = {120, 120, 3615, 2055},
         .tab = u"JavaScript",
         .frame = {240, 480, 3375, 1575},
         .insert = {1440, 2280, 1095, 300},
         .cancel = {2640, 2280, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3135, 255}, u"&For (Variable):"},
            {make<TextBox>, "CFor", "", {120, 480, 3135, 315}},
            {make<Label>, "Label2", "", {120, 840, 3135, 255}, u"In (&Object):"},
            {make<TextBox>, "CIn", "", {120, 1080, 3135, 315}, u"", {{u"Enabled", false}}},
        },
        {{"Label1", u"&For (Variable):"}, {"Label2", u"In (&Objet):"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscForIn::frmJscForIn() : WizardDialog(design()) {
    CFor.wire().onChange = [this] { CFor_Change(); };
    CIn.wire().onChange = [this] { CIn_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscForIn::SetCmdOk() {
    cmdOk->setEnabled(!CFor->text().empty() && !CIn->text().empty());
}

void frmJscForIn::CFor_Change() {
    const bool filled = !CFor->text().empty();
    Label2->setEnabled(filled);
    CIn->setEnabled(filled);
    SetCmdOk();
}

void frmJscForIn::CIn_Change() {
    SetCmdOk();
}

void frmJscForIn::cmdCancel_Click() {
    hide();
}

void frmJscForIn::cmdOk_Click() {
    const bool forPasses = common::IsValidName(CFor->text());
    if (forPasses && common::IsValidName(CIn->text())) {
        HitOk = true;
        hide();
    } else if (!forPasses) {
        refuseName(*CFor, refused::variableEn, refused::variableFr);
    } else {
        refuseName(*CIn, refused::objectEn, refused::objectFr);
    }
}

} // namespace zova::jsc

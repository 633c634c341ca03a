/*
 * Builds the var dialog from the shared wizard layout, with a name box, a value box and French
 * alternatives for both labels, and wires handlers that keep the controls in step with what is
 * typed. The value box and its label are enabled only once a name is typed, and Insert only while
 * both boxes hold text. On Insert the name must pass common::IsValidName: a passing name sets
 * HitOk and hides the dialog, and a failing one is refused with the variable messages while the
 * dialog stays open.
 */
#include "frmJscVar.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    // The design is built once, on the first call, and then shared by the registration below and
    // by every instance. CValue starts disabled until CName_Change enables it.
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscVar",
         .caption = u"Var",
         .width = 3840,
         .height = 2655,
         .tabStrip = {120, 120, 3615, 2055},
         .tab = u"JavaScript",
         .frame = {240, 480, 3375, 1575},
         .frameCaption = u"Var",
         .insert = {1440, 2280, 1095, 300},
         .cancel = {2640, 2280, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3135, 255}, u"&Name:"},
            {make<TextBox>, "CName", "", {120, 480, 3135, 315}},
            {make<Label>, "Label2", "", {120, 840, 3135, 255}, u"&Value:"},
            {make<TextBox>, "CValue", "", {120, 1080, 3135, 315}, u"", {{u"Enabled", false}}},
        },
        {{"Label1", u"&Nom:"}, {"Label2", u"&Valeur:"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscVar::frmJscVar() : WizardDialog(design()) {
    CName.wire().onChange = [this] { CName_Change(); };
    CValue.wire().onChange = [this] { CValue_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscVar::SetCmdOk() {
    cmdOk->setEnabled(!CName->text().empty() && !CValue->text().empty());
}

void frmJscVar::cmdCancel_Click() {
    hide();
}

// The value is neither checked nor quoted.
void frmJscVar::cmdOk_Click() {
    if (common::IsValidName(CName->text())) {
        HitOk = true;
        hide();
    } else {
        refuseName(*CName, refused::variableEn, refused::variableFr);
    }
}

void frmJscVar::CName_Change() {
    const bool filled = !CName->text().empty();
    Label2->setEnabled(filled);
    CValue->setEnabled(filled);
    SetCmdOk();
}

void frmJscVar::CValue_Change() {
    SetCmdOk();
}

} // namespace zova::jsc

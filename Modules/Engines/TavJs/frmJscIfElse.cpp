/*
 * Builds the If/Else dialog: a condition box and an Else check box that starts disabled. Typing a
 * condition enables the check box and Insert together, and emptying it disables both again. Insert
 * sets HitOk before hiding, which separates it from Cancel, which only hides. The condition is
 * never checked as a name, so any non-empty text is accepted.
 */
#include "frmJscIfElse.h"
#include "Modules/Common/WizardDialogDesign.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscIfElse",
         .caption = u"If.. Else...",
         .width = 4095,
         .height = 2415,
         .tabStrip = {120, 120, 3855, 1815},
         .tab = u"JavaScript",
         .frame = {240, 480, 3615, 1335},
         .insert = {1680, 2040, 1095, 300},
         .cancel = {2880, 2040, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 3375, 255}, u"Co&ndition:"},
            {make<TextBox>, "CIf", "", {120, 480, 3375, 315}},
            {make<CheckBox>,
             "CElse",
             "",
             {240, 960, 3255, 255},
             u"Insert &Else Statement",
             {{u"Enabled", false}}},
        },
        {{"Label1", u"Si"}, {"CElse", u"Insérer une clause &Else"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

// The check box has no handler: nothing in this dialog depends on its state.
frmJscIfElse::frmJscIfElse() : WizardDialog(design()) {
    CIf.wire().onChange = [this] { CIf_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

// Disabling the check box keeps its check mark.
void frmJscIfElse::CIf_Change() {
    const bool filled = !CIf->text().empty();
    CElse->setEnabled(filled);
    // Insert and the check box share one test, so they are always enabled together.
    cmdOk->setEnabled(filled);
}

void frmJscIfElse::cmdCancel_Click() {
    hide();
}

void frmJscIfElse::cmdOk_Click() {
    HitOk = true;
    hide();
}

} // namespace zova::jsc

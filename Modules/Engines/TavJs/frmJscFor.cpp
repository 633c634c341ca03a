#include "frmJscFor.h"
#include "Modules/Common/WizardDialogDesign.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscFor",
         .caption = u"For...",
         .width = 3480,
         .height = 3270,
         .tabStrip = {120, 120, 3255, 2655},
         .tab = u"JavaScript",
         .frame = {240, 480, 3015, 2175},
         .insert = {1080, 2880, 1095, 300},
         .cancel = {2280, 2880, 1095, 300}},
        {
            {make<Label>, "Label1", "", {120, 240, 2775, 255}, u"Initial &Expression:"},
            {make<TextBox>, "CIniExp", "", {120, 480, 2775, 315}},
            {make<Label>, "Label2", "", {120, 840, 2775, 255}, u"C&ondition:"},
            {make<TextBox>, "CCondition", "", {120, 1080, 2775, 315}, u"", {{u"Enabled", false}}},
            {make<Label>, "Label3", "", {120, 1440, 2775, 255}, u"&Update Expression:"},
            {make<TextBox>, "CUptExp", "", {120, 1680, 2775, 315}, u"", {{u"Enabled", false}}},
        },
        {{"Label1", u"&Expression Initiale:"}, {"Label3", u"&Mise à jour:"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscFor::frmJscFor() : WizardDialog(design()) {
    CIniExp.wire().onChange = [this] { CIniExp_Change(); };
    CCondition.wire().onChange = [this] { CCondition_Change(); };
    CUptExp.wire().onChange = [this] { CUptExp_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscFor::SetCmdOk() {
    cmdOk->setEnabled(!CIniExp->text().empty() && !CCondition->text().empty() &&
                      !CUptExp->text().empty());
}

void frmJscFor::CCondition_Change() {
    const bool filled = !CCondition->text().empty();
    Label3->setEnabled(filled);
    CUptExp->setEnabled(filled);
    SetCmdOk();
}

void frmJscFor::CIniExp_Change() {
    const bool filled = !CIniExp->text().empty();
    Label2->setEnabled(filled);
    CCondition->setEnabled(filled);
    CUptExp->setEnabled(filled && !CCondition->text().empty());
    SetCmdOk();
}

void frmJscFor::cmdCancel_Click() {
    hide();
}

void frmJscFor::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscFor::CUptExp_Change() {
    SetCmdOk();
}

} // namespace zova::jsc

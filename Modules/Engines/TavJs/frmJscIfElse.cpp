#include "frmJscIfElse.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscIfElse",
        u"If.. Else...",
        4095,
        2415,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 3855, 1815},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 3615, 1335}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 3375, 255}, u"Co&ndition:"},
            {make<TextBox>, "CIf", "Frame1", {120, 480, 3375, 315}},
            {make<CheckBox>,
             "CElse",
             "Frame1",
             {240, 960, 3255, 255},
             u"Insert &Else Statement",
             {{u"Enabled", false}}},
            {make<CommandButton>,
             "cmdOk",
             "",
             {1680, 2040, 1095, 300},
             u"&Insert",
             {{u"Enabled", false}}},
            {make<CommandButton>, "cmdCancel", "", {2880, 2040, 1095, 300}, u"&Cancel"},
        },
        {
            {"Label1", u"Si"},
            {"CElse", u"Insérer une clause &Else"},
            {"cmdOk", u"&Insérer"},
            {"cmdCancel", u"&Annuler"},
        },
    };
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscIfElse::frmJscIfElse() : WizardDialog(design()) {
    CIf.wire().onChange = [this] { CIf_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

// Disabling the check box keeps its check mark.
void frmJscIfElse::CIf_Change() {
    const bool filled = !CIf->text().empty();
    CElse->setEnabled(filled);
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

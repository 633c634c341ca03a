#include "frmJscVar.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscVar",
        u"Var",
        3840,
        2655,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 3615, 2055},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 3375, 1575}, u"Var"},
            {make<Label>, "Label1", "Frame1", {120, 240, 3135, 255}, u"&Name:"},
            {make<TextBox>, "CName", "Frame1", {120, 480, 3135, 315}},
            {make<Label>, "Label2", "Frame1", {120, 840, 3135, 255}, u"&Value:"},
            {make<TextBox>, "CValue", "Frame1", {120, 1080, 3135, 315}, u"", {{u"Enabled", false}}},
            {make<CommandButton>,
             "cmdOk",
             "",
             {1440, 2280, 1095, 300},
             u"&Insert",
             {{u"Enabled", false}}},
            {make<CommandButton>, "cmdCancel", "", {2640, 2280, 1095, 300}, u"&Cancel"},
        },
        {
            {"Label1", u"&Nom:"},
            {"Label2", u"&Valeur:"},
            {"cmdOk", u"&Insérer"},
            {"cmdCancel", u"&Annuler"},
        },
    };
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

#include "frmJscFunction.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscFunction",
        u"Function",
        3855,
        2655,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 3615, 2055},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 3375, 1575}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 3135, 255}, u"&Name:"},
            {make<TextBox>, "CName", "Frame1", {120, 480, 3135, 315}},
            {make<Label>, "Label2", "Frame1", {120, 840, 3135, 255}, u"&Parameters:"},
            {make<TextBox>,
             "CParameters",
             "Frame1",
             {120, 1080, 3135, 315},
             u"",
             {{u"Enabled", false}}},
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
            {"Label2", u"&Paramètres:"},
            {"cmdOk", u"&Insérer"},
            {"cmdCancel", u"&Annuler"},
        },
    };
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

void frmJscFunction::CName_Change() {
    const bool filled = !CName->text().empty();
    Label2->setEnabled(filled);
    CParameters->setEnabled(filled);
    SetCmdOk();
}

void frmJscFunction::CParameters_Change() {
    SetCmdOk();
}

} // namespace zova::jsc

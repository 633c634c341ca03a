#include "frmJscForIn.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscForIn",
        u"For... In...",
        3840,
        2670,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 3615, 2055},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 3375, 1575}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 3135, 255}, u"&For (Variable):"},
            {make<TextBox>, "CFor", "Frame1", {120, 480, 3135, 315}},
            {make<Label>, "Label2", "Frame1", {120, 840, 3135, 255}, u"In (&Object):"},
            {make<TextBox>, "CIn", "Frame1", {120, 1080, 3135, 315}, u"", {{u"Enabled", false}}},
            {make<CommandButton>,
             "cmdOk",
             "",
             {1440, 2280, 1095, 300},
             u"&Insert",
             {{u"Enabled", false}}},
            {make<CommandButton>, "cmdCancel", "", {2640, 2280, 1095, 300}, u"&Cancel"},
        },
        {
            {"Label1", u"&For (Variable):"},
            {"Label2", u"In (&Objet):"},
            {"cmdOk", u"&Insérer"},
            {"cmdCancel", u"&Annuler"},
        },
    };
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

#include "frmJscWith.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscWith",
        u"With",
        3135,
        2055,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 2895, 1455},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 2655, 975}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 2415, 255}, u"O&bject:"},
            {make<TextBox>, "CWith", "Frame1", {120, 480, 2415, 315}},
            {make<CommandButton>,
             "cmdOk",
             "",
             {720, 1680, 1095, 300},
             u"&Insert",
             {{u"Enabled", false}}},
            {make<CommandButton>, "cmdCancel", "", {1920, 1680, 1095, 300}, u"&Cancel"},
        },
        {
            {"Label1", u"&Objet"},
            {"cmdOk", u"&Insérer"},
            {"cmdCancel", u"&Annuler"},
        },
    };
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

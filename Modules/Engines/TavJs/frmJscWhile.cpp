#include "frmJscWhile.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscWhile",
        u"While",
        4095,
        2055,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 3855, 1455},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 3615, 975}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 3375, 255}, u"Co&ndition:"},
            {make<TextBox>, "CWhile", "Frame1", {120, 480, 3375, 315}},
            {make<CommandButton>,
             "cmdOk",
             "",
             {1680, 1680, 1095, 300},
             u"&Insert",
             {{u"Enabled", false}}},
            {make<CommandButton>, "cmdCancel", "", {2880, 1680, 1095, 300}, u"&Cancel"},
        },
        {
            {"cmdOk", u"&Insérer"},
            {"cmdCancel", u"&Annuler"},
        },
    };
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscWhile::frmJscWhile() : WizardDialog(design()) {
    CWhile.wire().onChange = [this] { CWhile_Change(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscWhile::cmdCancel_Click() {
    hide();
}

void frmJscWhile::cmdOk_Click() {
    HitOk = true;
    hide();
}

void frmJscWhile::CWhile_Change() {
    cmdOk->setEnabled(!CWhile->text().empty());
}

} // namespace zova::jsc

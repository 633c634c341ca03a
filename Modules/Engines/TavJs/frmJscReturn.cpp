#include "frmJscReturn.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscReturn",
        u"Return",
        3735,
        2055,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 3495, 1455},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 3255, 975}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 3015, 255}, u"&Expression:"},
            {make<TextBox>, "CReturn", "Frame1", {120, 480, 3015, 315}},
            {make<CommandButton>, "cmdOk", "", {1320, 1680, 1095, 300}, u"&Insert"},
            {make<CommandButton>, "cmdCancel", "", {2520, 1680, 1095, 300}, u"&Cancel"},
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

frmJscReturn::frmJscReturn() : WizardDialog(design()) {
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscReturn::cmdCancel_Click() {
    hide();
}

void frmJscReturn::cmdOk_Click() {
    HitOk = true;
    hide();
}

} // namespace zova::jsc

#include "frmJscBreak.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        "frmJscBreak",
        u"Break",
        4215,
        2055,
        {
            {make<TabStrip>,
             "TabStrip1",
             "",
             {120, 120, 3975, 1455},
             u"",
             {{u"Tab", u"JavaScript"}}},
            {make<Frame>, "Frame1", "", {240, 480, 3735, 975}, u""},
            {make<Label>, "Label1", "Frame1", {120, 240, 3495, 255}, u"&Label:"},
            {make<TextBox>, "CLabel", "Frame1", {120, 480, 3495, 315}},
            {make<CommandButton>, "cmdOk", "", {1800, 1680, 1095, 300}, u"&Insert"},
            {make<CommandButton>, "cmdCancel", "", {3000, 1680, 1095, 300}, u"&Cancel"},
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

frmJscBreak::frmJscBreak() : WizardDialog(design()) {
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscBreak::cmdCancel_Click() {
    hide();
}

// The empty label is a valid name: Insert with an empty box writes a bare break.
void frmJscBreak::cmdOk_Click() {
    if (common::IsValidName(CLabel->text())) {
        HitOk = true;
        hide();
    } else {
        refuseName(*CLabel, refused::labelEn, refused::labelFr);
    }
}

} // namespace zova::jsc

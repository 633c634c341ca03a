#include "SsiDialogParts.h"

namespace zova::ssi {

using namespace forms;

std::vector<ControlDesign> withButtons(std::vector<ControlDesign> controls, int32_t left,
                                       int32_t top, bool insertEnabled) {
    std::vector<DesignSetting> insert;
    if (!insertEnabled)
        insert.push_back({u"Enabled", false});
    controls.push_back(
        {make<CommandButton>, "cmdOk", "", {left, top, 1095, 300}, u"&Insert", insert});
    controls.push_back(
        {make<CommandButton>, "cmdCancel", "", {left + 1200, top, 1095, 300}, u"&Cancel"});
    return controls;
}

std::vector<FrenchCaption> frenchCaptions(std::vector<FrenchCaption> own) {
    std::vector<FrenchCaption> out{{"cmdCancel", u"&Annuler"}, {"cmdOk", u"&Ins\u00E9rer"}};
    for (auto& f : own)
        out.push_back(std::move(f));
    return out;
}

SsiDialog::SsiDialog(const FormDesign& design) : WizardDialog(design) {
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

} // namespace zova::ssi

#include "ObjectDialogs.h"
#include "Modules/Common/WizardDialogDesign.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

void acceptObject(WizardDialog& dialog, forms::TextBox& CVariable) {
    if (common::IsNotReservedWord(CVariable.text())) {
        dialog.HitOk = true;
        dialog.hide();
        return;
    }
    refuseName(CVariable, refused::variableEn, refused::variableFr);
}

forms::FormDesign objectDialogDesign(std::string name, String caption, int32_t height, String tab,
                                     String label1, std::vector<forms::ControlDesign> inFrame,
                                     std::vector<forms::FrenchCaption> french) {
    using namespace forms;
    std::vector<ControlDesign> frame{
        {make<Label>, "Label1", "", {120, 240, 3735, 255}, std::move(label1)},
        {make<TextBox>, "CVariable", "", {120, 480, 3735, 315}},
    };
    for (auto& c : inFrame)
        frame.push_back(std::move(c));
    french.insert(french.begin(), {"Label1", String(frenchObjectLabel) + u":"});
    return common::wizardDialogDesign({.name = std::move(name),
                                       .caption = std::move(caption),
                                       .width = 4455,
                                       .height = height,
                                       .tabStrip = {120, 120, 4215, 2055},
                                       .tab = std::move(tab),
                                       .frame = {240, 480, 3975, 1545},
                                       .insert = {2040, 2280, 1095, 300},
                                       .cancel = {3240, 2280, 1095, 300}},
                                      std::move(frame), std::move(french));
}

} // namespace zova::jsc

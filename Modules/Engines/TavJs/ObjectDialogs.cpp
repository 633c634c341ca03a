#include "ObjectDialogs.h"
#include "RefusedName.h"

#include "Modules/Common/ModJavaScript.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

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
    std::vector<ControlDesign> controls{
        {make<TabStrip>, "TabStrip1", "", {120, 120, 4215, 2055}, u"", {{u"Tab", std::move(tab)}}},
        {make<Frame>, "Frame1", "", {240, 480, 3975, 1545}, u""},
        {make<Label>, "Label1", "Frame1", {120, 240, 3735, 255}, std::move(label1)},
        {make<TextBox>, "CVariable", "Frame1", {120, 480, 3735, 315}},
    };
    for (auto& c : inFrame)
        controls.push_back(std::move(c));
    controls.push_back({make<CommandButton>,
                        "cmdOk",
                        "",
                        {2040, 2280, 1095, 300},
                        u"&Insert",
                        {{u"Enabled", false}}});
    controls.push_back({make<CommandButton>, "cmdCancel", "", {3240, 2280, 1095, 300}, u"&Cancel"});
    french.insert(french.begin(), {"Label1", String(frenchObjectLabel) + u":"});
    french.push_back({"cmdOk", u"&Ins\u00E9rer"});
    french.push_back({"cmdCancel", u"&Annuler"});
    return {.name = std::move(name),
            .caption = std::move(caption),
            .width = 4455,
            .height = height,
            .controls = std::move(controls),
            .french = std::move(french)};
}

} // namespace zova::jsc

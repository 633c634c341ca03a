#include "WizardDialogDesign.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::common {

using namespace forms;

FormDesign wizardDialogDesign(const WizardDialogLayout& layout, std::vector<ControlDesign> inFrame,
                              std::vector<FrenchCaption> french,
                              std::vector<ControlDesign> beside) {
    std::vector<ControlDesign> controls{
        {make<TabStrip>, "TabStrip1", "", layout.tabStrip, u"", {{u"Tab", layout.tab}}},
        {make<Frame>, "Frame1", "", layout.frame, layout.frameCaption},
    };
    for (auto& c : inFrame) {
        if (c.container.empty())
            c.container = "Frame1";
        controls.push_back(std::move(c));
    }
    for (auto& c : beside)
        controls.push_back(std::move(c));
    std::vector<DesignSetting> insertSettings;
    if (!layout.insertEnabled)
        insertSettings.push_back({u"Enabled", false});
    controls.push_back({make<CommandButton>, layout.insertName, "", layout.insert, u"&Insert",
                        std::move(insertSettings)});
    controls.push_back({make<CommandButton>, "cmdCancel", "", layout.cancel, u"&Cancel"});
    if (layout.frenchButtons) {
        french.push_back({layout.insertName, u"&Ins\u00E9rer"});
        french.push_back({"cmdCancel", u"&Annuler"});
    }
    fieldsFirstInTabOrder(controls);
    return {.name = layout.name,
            .caption = layout.caption,
            .width = layout.width,
            .height = layout.height,
            .controls = std::move(controls),
            .french = std::move(french)};
}

void fieldsFirstInTabOrder(std::vector<ControlDesign>& controls) {
    auto framing = [](const ControlDesign& c) {
        return c.container.empty() && c.name == "TabStrip1";
    };
    int32_t next = 0;
    for (bool last : {false, true})
        for (auto& c : controls)
            if (framing(c) == last)
                c.settings.push_back({u"TabIndex", Variant(next++)});
}

} // namespace zova::common

/*
 * Builds the form table shared by the wizard dialogs from a layout and the dialog's own controls.
 * The order is fixed: tab strip, frame, the dialog's controls, then the insert and cancel buttons.
 */
#include "JscDialogDesign.h"

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::jsc {

using namespace forms;

FormDesign jscDialogDesign(const JscDialogLayout& layout, std::vector<ControlDesign> inFrame,
                           std::vector<FrenchCaption> french) {
    std::vector<ControlDesign> controls{
        {make<TabStrip>, "TabStrip1", "", layout.tabStrip, u"", {{u"Tab", layout.tab}}},
        {make<Frame>, "Frame1", "", layout.frame, layout.frameCaption},
    };
    // Whatever container a control came with, it is placed in Frame1.
    for (auto& c : inFrame) {
        c.container = "Frame1";
        controls.push_back(std::move(c));
    }
    std::vector<DesignSetting> insertSettings;
    // The insert button starts disabled unless the layout enables it.
    if (!layout.insertEnabled)
        insertSettings.push_back({u"Enabled", false});
    controls.push_back({make<CommandButton>, layout.insertName, "", layout.insert, u"&Insert",
                        std::move(insertSettings)});
    controls.push_back({make<CommandButton>, "cmdCancel", "", layout.cancel, u"&Cancel"});
    // The buttons' French captions are appended after the caller's.
    french.push_back({layout.insertName, u"&Insérer"});
    french.push_back({"cmdCancel", u"&Annuler"});
    // This runs once every control, buttons included, is in the list.
    fieldsFirstInTabOrder(controls);
    return {.name = layout.name,
            .caption = layout.caption,
            .width = layout.width,
            .height = layout.height,
            .controls = std::move(controls),
            .french = std::move(french)};
}

} // namespace zova::jsc

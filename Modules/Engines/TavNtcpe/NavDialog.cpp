#include "NavDialog.h"

#include "Modules/Common/ValueDialogs.h"
#include "Modules/Common/frmJscValue.h"

#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::nav {

using namespace forms;

FormDesign navDialogDesign(const NavDialogLayout& layout, std::vector<ControlDesign> inFrame,
                           std::vector<FrenchCaption> french) {
    std::vector<ControlDesign> controls{
        {make<TabStrip>, "TabStrip1", "", layout.tabStrip, u"", {{u"Tab", u"#"}}},
        {make<Frame>, "Frame1", "", layout.frame, u""},
    };
    for (auto& c : inFrame) {
        if (c.container.empty())
            c.container = "Frame1";
        controls.push_back(std::move(c));
    }
    std::vector<DesignSetting> insertSettings;
    if (!layout.insertEnabled)
        insertSettings.push_back({u"Enabled", false});
    controls.push_back({make<CommandButton>, layout.insertName, "", layout.insert, u"&Insert",
                        std::move(insertSettings)});
    controls.push_back({make<CommandButton>, "cmdCancel", "", layout.cancel, u"&Cancel"});
    fieldsFirstInTabOrder(controls);
    return {.name = layout.name,
            .caption = u"",
            .width = layout.width,
            .height = layout.height,
            .controls = std::move(controls),
            .french = std::move(french)};
}

void setButtonCaptions(Form& dialog, std::string_view insertName) {
    const auto& texts = outside::moduleSharedTexts();
    if (auto* ok = dynamic_cast<CommandButton*>(dialog.findControl(insertName)))
        ok->setCaption(texts.CaptionInsert());
    if (auto* cancel = dynamic_cast<CommandButton*>(dialog.findControl("cmdCancel")))
        cancel->setCaption(texts.CaptionCancel());
}

void NavDialog::Form_Load() {
    WizardDialog::Form_Load();
    setButtonCaptions(*this);
}

String invalidNameMessage(StringView typed, int32_t language) {
    return String(typed) + u".\r\n" +
           (language == 1 ? u"Nom de variable invalide !!!" : u"Invalid variable name !!!");
}

void refuseName(TextBox& box) {
    outside::moduleSharedUtility().ShowMessage(
        outside::moduleApplicationTitle(),
        invalidNameMessage(box.text(), dialogSettings().language), vbExclamation);
    box.setFocus();
}

void installValueDialogLoadStep() {
    common::setValueDialogLoadStep([](WizardDialog& dialog) {
        setButtonCaptions(dialog);
        // Every caller of the one-value dialog sets its frame caption itself.
        if (dynamic_cast<common::frmJscValue*>(&dialog))
            if (auto* frame = dynamic_cast<Frame*>(dialog.findControl("Frame1")))
                frame->setCaption(u"&Value");
    });
}

} // namespace zova::nav

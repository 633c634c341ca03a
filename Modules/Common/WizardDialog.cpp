#include "WizardDialog.h"

#include "ControlSettings.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova {

namespace {
thread_local std::function<DialogSettings()> settingsSource;
} // namespace

void setDialogSettingsSource(std::function<DialogSettings()> source) {
    settingsSource = std::move(source);
}

DialogSettings dialogSettings() {
    if (settingsSource)
        return settingsSource();
    const ControlSettings& s = controlSettings();
    return {s.FontName, s.Language};
}

void applyDialogFont(forms::Form& dialog, const String& fontName) {
    outside::moduleSharedUtility().ApplyFont(dialog, fontName);
}

void WizardDialog::Form_Load() {
    CanUnload = false;
    HitOk = false;
    DialogSettings settings = dialogSettings();
    applyDialogFont(*this, settings.fontName);
    if (settings.language == 1)
        applyFrenchCaptions();
}

void WizardDialog::Form_Activate() {
    forms::Screen::setMousePointer(forms::vbDefault);
}

void WizardDialog::Form_QueryUnload(int16_t& Cancel, int16_t) {
    if (!CanUnload) {
        Cancel = 1;
        hide();
    }
}

void fieldsFirstInTabOrder(std::vector<forms::ControlDesign>& controls) {
    auto framing = [](const forms::ControlDesign& c) {
        return c.container.empty() && (c.name == "TabStrip1" || c.name == "Frame1");
    };
    int32_t next = 0;
    for (bool last : {false, true})
        for (auto& c : controls)
            if (framing(c) == last)
                c.settings.push_back({u"TabIndex", Variant(next++)});
}

} // namespace zova

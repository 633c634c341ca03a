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

} // namespace zova

#include "WizardDialog.h"

namespace zova {

namespace {
thread_local std::function<DialogSettings()> settingsSource;
} // namespace

void setDialogSettingsSource(std::function<DialogSettings()> source) {
    settingsSource = std::move(source);
}

DialogSettings dialogSettings() {
    return settingsSource ? settingsSource() : DialogSettings{};
}

void applyDialogFont(forms::Form& dialog, const String& fontName) {
    dialog.applyFontName(fontName);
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

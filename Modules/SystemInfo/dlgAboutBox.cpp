#include "dlgAboutBox.h"

#include "ControlSettings.h"
#include "SystemDialogs.h"

namespace zova::sysinfo {

namespace {
constexpr char16_t kNoticeEnglish[] = u"All rights reserved";
constexpr char16_t kNoticeFrench[] = u"Tous droits réservés";
} // namespace

void dlgAboutBox::load() {
    if (loaded_)
        return;
    loaded_ = true;
    label3_ = kNoticeEnglish;
    Form_Load();
}

void dlgAboutBox::unload() {
    loaded_ = false;
}

int32_t dlgAboutBox::hWnd() {
    load();
    return 1;
}

win32::ScreenFacts dlgAboutBox::hDC() {
    load();
    return win32::systemFacts().screen();
}

void dlgAboutBox::showModal() {
    load();
    presentAboutBox(*this);
}

void dlgAboutBox::Form_Load() {
    if (controlSettings().language == 1)
        label3_ = kNoticeFrench;
}

void dlgAboutBox::cmdOk_Click() {
    unload();
}

dlgAboutBox& theAboutBox() {
    auto& slot = controlSettings().aboutBox;
    if (!slot)
        slot = std::make_shared<dlgAboutBox>();
    return *slot;
}

void dropAboutBox() {
    controlSettings().aboutBox.reset();
}

} // namespace zova::sysinfo

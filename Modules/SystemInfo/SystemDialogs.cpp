/*
 * Shows nothing: messages are dropped, the picker reports cancel, and the about box runs its OK
 * handler at once.
 */
#include "SystemDialogs.h"

#include "dlgAboutBox.h"

namespace zova::sysinfo {

void showMessage(StringView, int32_t, StringView) {}

std::optional<String> pickFolder(int32_t, const std::optional<String>&) {
    return std::nullopt;
}

void presentAboutBox(dlgAboutBox& form) {
    form.cmdOk_Click();
}

} // namespace zova::sysinfo

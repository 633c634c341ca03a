#include "BrowsDlg.h"

#include "ControlSettings.h"
#include "SystemDialogs.h"
#include "dlgAboutBox.h"

#include "Platform/Win32/SystemFacts.h"

namespace zova::sysinfo {

String QuerySpecialFolder(int32_t csidl) {
    theAboutBox().hWnd();
    return win32::systemFacts().specialFolder(csidl).value_or(String());
}

String BrowseForFolder(int32_t dwHwnd) {
    std::optional<String> title;
    if (int32_t lang = controlSettings().language; lang == 1 || lang == 2)
        title = byLanguage(u"Sélectionnez le nouveau dossier:", u"Select the new folder:");
    return pickFolder(dwHwnd, title).value_or(String());
}

} // namespace zova::sysinfo

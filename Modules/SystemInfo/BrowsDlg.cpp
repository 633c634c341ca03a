#include "BrowsDlg.h"

#include "Texts.h"
#include "dlgAboutBox.h"

#include "Platform/Forms/Presenter.h"
#include "Platform/Win32/DriveMap.h"
#include "Platform/Win32/SystemFacts.h"

namespace zova::sysinfo {

String QuerySpecialFolder(int32_t csidl) {
    theAboutBox()->hWnd();
    return win32::systemFacts().specialFolder(csidl).value_or(String());
}

// The picker starts at the top of the file system; the presenter places it over its owner.
String BrowseForFolder(int32_t /*dwHwnd*/) {
    String title = byLanguage(u"Sélectionnez le nouveau dossier:", u"Select the new folder:");
    auto chosen = forms::presenter().pickFolder(title, u"");
    // Cancelled, or an item that is no folder of the file system.
    if (!chosen || !win32::toNativePath(*chosen))
        return {};
    return *chosen;
}

} // namespace zova::sysinfo

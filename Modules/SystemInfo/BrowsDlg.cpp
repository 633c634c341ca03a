#include "BrowsDlg.h"

#include "Texts.h"
#include "dlgAboutBox.h"

#include "Platform/Forms/Presenter.h"
#include "Platform/Win32/DriveMap.h"
#include "Platform/Win32/SystemFacts.h"

#include <filesystem>

namespace zova::sysinfo {

String QuerySpecialFolder(int32_t csidl) {
    theAboutBox()->hWnd();
    return win32::systemFacts().specialFolder(csidl).value_or(String());
}

// The picker starts at the top of the file system; the presenter places it over its owner.
String BrowseForFolder(int32_t /*dwHwnd*/) {
    String title = byLanguage(u"Sélectionnez le nouveau dossier:", u"Select the new folder:");
    auto chosen =
        forms::presenter().pickFolder(title, u"", controlSettings().Language == 1 ? 1 : 2);
    if (!chosen)
        return {};
    // Only a folder that exists is chosen: a file, a missing path or a path off the drive
    // map gives nothing, as Cancel does.
    const auto native = win32::toNativePath(*chosen);
    std::error_code ec;
    if (!native || !std::filesystem::is_directory(*native, ec))
        return {};
    return *chosen;
}

} // namespace zova::sysinfo

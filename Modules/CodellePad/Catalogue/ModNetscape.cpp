// The actions of the Netscape channel objects, 1066 to 1080, into ZoNetNav1.
#include "CatalogueActions.h"

namespace zova::scrpad {

void ModNetscape(CatalogueTable& t) {
    // navAbsoluteTime
    bindRun(t, HostedLanguage::ZoNetNav1, 1066, 1066, 0x6003000D);
    // navActivate
    bindRun(t, HostedLanguage::ZoNetNav1, 1067, 1067, 0x60030018);
    // navActive
    bindRun(t, HostedLanguage::ZoNetNav1, 1068, 1068, 0x6003000E);
    // navAddChannel
    bindRun(t, HostedLanguage::ZoNetNav1, 1069, 1069, 0x60030019);
    // navComponents
    bindRun(t, HostedLanguage::ZoNetNav1, 1070, 1070, 0x6003000C);
    // navDepth
    bindRun(t, HostedLanguage::ZoNetNav1, 1071, 1071, 0x6003000F);
    // navGetChannelObject
    bindRun(t, HostedLanguage::ZoNetNav1, 1072, 1072, 0x6003001A);
    // navHeightHint, navIntervalTime, navMaxCacheSize, navMode, navName, navType, navUrl,
    // navWidthHint
    bindRun(t, HostedLanguage::ZoNetNav1, 1073, 1080, 0x60030010);
}

} // namespace zova::scrpad

// The actions of the JavaScript entries, 398 to 639, into ZoJScript1 and ZoNetNav1.
// So far the statement wizards for and for-in.
#include "CatalogueActions.h"

namespace zova::scrpad {

void ModJavaScript(CatalogueTable& t) {
    bindRun(t, HostedLanguage::ZoJScript1, 455, 456, 0x600300B8); // jscFor, jscForIn
}

} // namespace zova::scrpad

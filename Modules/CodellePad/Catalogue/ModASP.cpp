// The actions of the Active Server Pages entries, 809 to 826, into ZoAsp1.
#include "CatalogueActions.h"

namespace zova::scrpad {

// Spells out the identifiers in full and matches the aspRuns table row by row. Each call names a
// first and a last number, so 815 to 817 share one call starting at 0x60030033.
void ModASP(CatalogueTable& t) {
    constexpr auto asp = HostedLanguage::ZoAsp1;
    bindRun(t, asp, 809, 809, 0x6003002C);
    bindRun(t, asp, 810, 812, 0x60030038);
    bindRun(t, asp, 813, 813, 0x6003003D);
    bindRun(t, asp, 814, 814, 0x6003003C);
    bindRun(t, asp, 815, 817, 0x60030033);
    bindRun(t, asp, 818, 818, 0x60030032);
    bindRun(t, asp, 819, 819, 0x60030036);
    bindRun(t, asp, 820, 822, 0x6003002D);
    bindRun(t, asp, 823, 823, 0x60030031);
    bindRun(t, asp, 824, 824, 0x60030030);
    bindRun(t, asp, 825, 825, 0x60030037);
    bindRun(t, asp, 826, 826, 0x6003003B);
}

} // namespace zova::scrpad

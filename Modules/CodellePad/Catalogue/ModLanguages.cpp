// The action modules whose rows are still to come: VBScript (640 to 807, into ZoVbs1),
// the HTML object model (827 to 1065, into ZoHom1) and the Netscape channel objects
// (1066 to 1080, into ZoNetNav1).
#include "CatalogueActions.h"

namespace zova::scrpad {

void ModVBScript(CatalogueTable&) {}
void ModObjectModel(CatalogueTable&) {}
void ModNetscape(CatalogueTable&) {}

} // namespace zova::scrpad

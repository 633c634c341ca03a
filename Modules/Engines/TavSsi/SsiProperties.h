// The property table of ZoSsi: where each property is kept, how it starts and how it
// travels through the container's property bag.
#pragma once

#include "Modules/Common/PropertyTable.h"

namespace zova::ssi {

const ControlTable& ssiProperties();

} // namespace zova::ssi

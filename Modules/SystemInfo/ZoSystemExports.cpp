// The entry points of the deliverable ZoSystem.
#include "ZoSystem.h"

ZOVA_DELIVERABLE(zova::sysinfo::zoSystemFactory())

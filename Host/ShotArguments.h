// What `zova shots` hands each parameter of a method it calls so that the method's dialog
// shows as it loads.
#pragma once

#include "Platform/Automation/MemberTable.h"
#include "Platform/Automation/Variant.h"

namespace zova::host {

// An optional parameter is left out; a number is 0, a Boolean False; a string parameter
// that names a path (its name ends in "Path", as BasePath does) is the root of drive C:,
// so that a folder tree shows its root with its drive; any other string is empty.
Variant shotArgument(const ParamInfo& p);

} // namespace zova::host

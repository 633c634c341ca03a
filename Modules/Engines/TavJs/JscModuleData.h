// Module data of the deliverable beside its ControlSettings, one copy per thread.
#pragma once

#include "Modules/Common/ControlSettings.h"
#include "Modules/Common/HostDocument.h"

namespace zova::jsc {

// The text object's SelText as read just before an insertion.
String& SavedSelText();

} // namespace zova::jsc

// What several deliverables share; each links its own copy of this library.
#pragma once

#include "ControlSettings.h"
#include "HostDocument.h"
#include "InsertingControl.h"
#include "OldHtmlState.h"
#include "PropertyTable.h"
#include "SharedControl.h"

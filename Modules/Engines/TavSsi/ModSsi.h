// Module data of the deliverable ZoSsi beside the shared ControlSettings: one copy per
// thread, shared by every ZoSsi instance of the thread and read by its dialogs.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::ssi {

struct ModSsi {
    // Which form a two-mode path dialog takes: "Direct", "Virtual" or empty. A path
    // method sets its string before it obtains the dialog; Insert empties it.
    String FLastModMode;
    String FSizeMode;
    String IncludeMode;
    // The length message of the goto and label dialogs, as last set.
    String MessageText;
};

ModSsi& modSsi();

} // namespace zova::ssi

// Module data of the deliverable ZoLinkmoor beside its ControlSettings: one copy per
// thread, shared by all ZoUrlBdr instances of the thread.
#pragma once

#include <cstdint>

namespace zova::linkmoor {

struct LinkmoorSettings {
    // The number of "\" in the common leading run of the last two paths compared by
    // GetCommonPathLength.
    int32_t CommonDepth = 0;
    // The count of the recent-URL list read by the last LoadUrlHistory, raised by each
    // SaveUrlHistory (0 to 32767).
    int16_t UrlHistoryCount = 0;
};

LinkmoorSettings& linkmoorSettings();

} // namespace zova::linkmoor

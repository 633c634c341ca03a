// Reaches the private insertion routine of ZoScrPad, for the tests and the benchmark.
#pragma once

#include "ZoScrPad.h"

namespace zova::scrpad {

struct ZoScrPadProbe {
    static void InsertScriptBlock(ZoScrPad& pad, const String& block, const String& closingTag) {
        pad.InsertScriptBlock(block, closingTag);
    }
    static void RaiseScrTagInsert(ZoScrPad& pad) { pad.RaiseTagInsert(ZoScrPad::idScrTagInsert); }
};

} // namespace zova::scrpad

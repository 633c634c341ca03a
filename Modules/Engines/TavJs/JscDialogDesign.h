// What every wizard dialog of the control has around its own boxes: one tab strip with a
// single tab, a frame holding the boxes, the insert and cancel buttons with their French
// captions. Each dialog gives its places and its own controls.
#pragma once

#include "Platform/Forms/Form.h"

namespace zova::jsc {

struct JscDialogLayout {
    std::string name;
    String caption;
    int32_t width = 0; // client area
    int32_t height = 0;
    forms::Twips tabStrip;
    String tab = u"JavaScript";
    forms::Twips frame;
    String frameCaption = {};
    forms::Twips insert; // the insert button
    bool insertEnabled = false;
    forms::Twips cancel;
    std::string insertName = "cmdOk";
};

// The form table: the tab strip, the frame, `inFrame` (whose container is the frame) and
// the two buttons; `french` with the buttons' French captions added.
forms::FormDesign jscDialogDesign(const JscDialogLayout& layout,
                                  std::vector<forms::ControlDesign> inFrame,
                                  std::vector<forms::FrenchCaption> french = {});

} // namespace zova::jsc

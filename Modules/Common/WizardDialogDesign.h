// The form table of a wizard dialog built as one tab strip `TabStrip1` framing `Frame1`:
// the boxes of the frame, what stands beside the frame, and the Insert and Cancel buttons,
// in the tab order a person reads them.
#pragma once

#include "Platform/Forms/Form.h"

#include <string>
#include <vector>

namespace zova::common {

struct WizardDialogLayout {
    std::string name;
    String caption;
    int32_t width = 0; // client area
    int32_t height = 0;
    forms::Twips tabStrip;
    String tab; // the caption of the tab strip's one tab
    forms::Twips frame;
    String frameCaption;
    forms::Twips insert; // the Insert button
    bool insertEnabled = false;
    forms::Twips cancel;
    std::string insertName = "cmdOk";
    // The buttons' French captions ("&Insérer", "&Annuler") are in the table; false when
    // the dialog's load step gives the buttons their captions.
    bool frenchButtons = true;
};

// The form table: the tab strip, the frame, `inFrame` (in `Frame1` unless they name their
// container), `beside` (on the form, beside the frame) and the two buttons; `french` with
// the buttons' French captions added when the layout has them. The tab order runs through
// the boxes, then Insert and Cancel (see fieldsFirstInTabOrder).
forms::FormDesign wizardDialogDesign(const WizardDialogLayout& layout,
                                     std::vector<forms::ControlDesign> inFrame,
                                     std::vector<forms::FrenchCaption> french = {},
                                     std::vector<forms::ControlDesign> beside = {});

// The tab order of such a dialog: the frame, the fields and the buttons in their table
// order first, so that the dialog opens in its first field and the frame's access key
// reaches it, then the tab strip.
void fieldsFirstInTabOrder(std::vector<forms::ControlDesign>& controls);

} // namespace zova::common

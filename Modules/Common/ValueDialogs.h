// What the two value dialogs frmJscValue and frmJscValues share: the part of their load
// step that differs between the deliverables that show them.
#pragma once

#include "WizardDialog.h"

#include "Platform/Forms/TextBox.h"

#include <functional>

namespace zova::common {

// The common load step of a value dialog sets CanUnload and HitOk to False, applies the
// font and, for French, the French captions of its table; then it runs the deliverable's
// own step, when the deliverable has set one (once, for all its threads).
using ValueDialogLoadStep = std::function<void(WizardDialog& dialog)>;
void setValueDialogLoadStep(ValueDialogLoadStep step);
void runValueDialogLoadStep(WizardDialog& dialog);

// The design of a value dialog: the tab strip, the frame with its captions, what the frame
// holds, and the Insert and Cancel buttons.
forms::FormDesign valueDialogDesign(std::string name, String frameCaption,
                                    String frenchFrameCaption,
                                    std::vector<forms::ControlDesign> inFrame);

// The design of a number box and of the spin button bound to it.
forms::ControlDesign valueBox(std::string name, int16_t index, forms::Twips place);
forms::ControlDesign valueSpin(std::string name, std::string buddy, forms::Twips place);

// A key typed in a number box: the text that FilterNumericKey returns replaces the
// box's selection, and the key itself is discarded.
void filterValueKey(forms::TextBox& box, int16_t& KeyAscii);

} // namespace zova::common

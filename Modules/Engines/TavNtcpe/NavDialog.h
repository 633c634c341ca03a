// What every dialog of the control shares: the window with one tab strip and a frame, the
// Insert and Cancel buttons whose captions come from SharedTexts at load, the name-check
// message, and the load step of the two value dialogs in this deliverable.
#pragma once

#include "Modules/Common/WizardDialog.h"
#include "Modules/Common/WizardDialogDesign.h"

#include "Platform/Forms/Form.h"

namespace zova::forms {
class TextBox;
}

namespace zova::nav {

// The places of a dialog's tab strip, frame and buttons (its caption, tab and frame caption
// are this control's own).
using NavDialogLayout = common::WizardDialogLayout;

// The form table: the tab strip with the one tab "#", the frame `Frame1` without caption,
// the controls of `inFrame` (in `Frame1` unless they name their container) and the two
// buttons, whose captions the load step gives.
forms::FormDesign navDialogDesign(const NavDialogLayout& layout,
                                  std::vector<forms::ControlDesign> inFrame,
                                  std::vector<forms::FrenchCaption> french = {});

// A dialog of this control. Its load step is the protocol's (HitOk and CanUnload False,
// the font, the French captions of its table), with the Insert and Cancel captions of
// SharedTexts in every language.
class NavDialog : public WizardDialog {
protected:
    explicit NavDialog(const forms::FormDesign& design) : WizardDialog(design) {}
    void Form_Load() override;
};

// Gives the Insert and Cancel buttons their SharedTexts captions.
void setButtonCaptions(forms::Form& dialog, std::string_view insertName = "cmdOk");

// The name check's message: the text as typed, ".", CR LF, then "Invalid variable name !!!"
// or, for the language 1, "Nom de variable invalide !!!".
String invalidNameMessage(StringView typed, int32_t language);
// Shows that message for the box's text (application title, exclamation icon, OK) in the
// language of the dialogs and gives the box the focus.
void refuseName(forms::TextBox& box);

// Makes the value dialogs frmJscValue and frmJscValues start up as this control has them.
void installValueDialogLoadStep();

} // namespace zova::nav

// What the dialogs of the String wizards share: the Insert check of the object box and
// the layout of the dialogs that ask for the object above their own boxes.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/TextBox.h"

namespace zova::jsc {

// Insert: an object that is no reserved word closes the dialog with HitOk; otherwise the
// text, ".", a line break and "Invalid variable name !!!" (French by the dialogs'
// language) are reported and the focus goes back to the object box, the dialog staying.
void acceptObject(WizardDialog& dialog, forms::TextBox& CVariable);

// A dialog 4455 twips wide: TabStrip1 with one tab, the captionless Frame1 holding Label1
// above CVariable and the controls given (all placed in the frame), then Insert (disabled)
// and Cancel. Label1's French caption and those of the buttons are added to those given.
forms::FormDesign objectDialogDesign(std::string name, String caption, int32_t height, String tab,
                                     String label1, std::vector<forms::ControlDesign> inFrame,
                                     std::vector<forms::FrenchCaption> french);

// "&Nom de la Variable / Chaîne de Caractères", the French object label without its colon.
inline constexpr StringView frenchObjectLabel =
    u"&Nom de la Variable / Cha\u00EEne de Caract\u00E8res";

} // namespace zova::jsc

// How the dialogs of the deliverable refuse a typed name: a message box with the text as
// typed and the dialog's message, then the focus back in the box.
#pragma once

#include "Platform/Automation/Strings.h"

namespace zova::forms {
class TextBox;
}

namespace zova::jsc {

// The refused text, ".", a line break and the message, French when the language is 1.
String refusedNameMessage(StringView typed, StringView english, StringView french,
                          int32_t language);

// Shows that message through ShowMessage, titled with the application title, with the
// exclamation icon and an OK button.
void showRefusal(StringView typed, StringView english, StringView french, int32_t language);

// Reports the text of the box in the language of the dialogs (ShowMessage with the
// application title and the exclamation icon) and gives the box the focus.
void refuseName(forms::TextBox& box, StringView english, StringView french);

// The messages of the refused names.
namespace refused {
inline constexpr StringView variableEn = u"Invalid variable name !!!";
inline constexpr StringView variableFr = u"Nom de variable invalide !!!";
inline constexpr StringView objectEn = u"Invalid object name !!!";
inline constexpr StringView objectFr = u"Nom d'objet invalide !!!";
inline constexpr StringView functionEn = u"Invalid function name !!!";
inline constexpr StringView functionFr = u"Nom de fonction invalide !!!";
inline constexpr StringView labelEn = u"Invalid label name !!!";
inline constexpr StringView labelFr = u"Nom d'étiquette invalide !!!";
inline constexpr StringView linesEn = u"Invalid number of lines !!!";
inline constexpr StringView linesFr = u"Nombre de lignes invalide !!!";
} // namespace refused

} // namespace zova::jsc

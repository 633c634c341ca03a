/*
 * Builds and shows the message given when a dialog's variable box refuses a typed name, then
 * returns the focus to that box.
 */
#include "InvalidVariableName.h"

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/TextBox.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::jsc {

// Any language value other than 1 gives the English text.
String invalidVariableNameMessage(StringView refused, int32_t language) {
    return String(refused) + u".\r\n" +
           (language == 1 ? u"Nom de variable invalide !!!" : u"Invalid variable name !!!");
}

void reportInvalidVariableName(forms::TextBox& box) {
    outside::moduleSharedUtility().ShowMessage(
        outside::moduleApplicationTitle(),
        invalidVariableNameMessage(box.text(), dialogSettings().language), forms::vbExclamation);
    box.setFocus();
}

} // namespace zova::jsc

#include "RefusedName.h"

#include "Modules/Common/WizardDialog.h"
#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/TextBox.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::jsc {

String refusedNameMessage(StringView typed, StringView english, StringView french,
                          int32_t language) {
    return String(typed) + u".\r\n" + String(language == 1 ? french : english);
}

void showRefusal(StringView typed, StringView english, StringView french, int32_t language) {
    outside::moduleSharedUtility().ShowMessage(outside::moduleApplicationTitle(),
                                               refusedNameMessage(typed, english, french, language),
                                               forms::vbExclamation);
}

void refuseName(forms::TextBox& box, StringView english, StringView french) {
    showRefusal(box.text(), english, french, dialogSettings().language);
    box.setFocus();
}

} // namespace zova::jsc

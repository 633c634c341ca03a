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

void refuseName(forms::TextBox& box, StringView english, StringView french) {
    const auto& utility = outside::moduleSharedUtility();
    utility.ShowMessage(outside::moduleApplicationTitle(),
                        refusedNameMessage(box.text(), english, french, dialogSettings().language),
                        forms::vbExclamation);
    box.setFocus();
}

} // namespace zova::jsc

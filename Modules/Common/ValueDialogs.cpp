#include "ValueDialogs.h"

#include "PendingFormControls.h"

#include "Platform/Forms/TextBox.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::common {

namespace {
ValueDialogLoadStep& loadStep() {
    static ValueDialogLoadStep step;
    return step;
}
} // namespace

void setValueDialogLoadStep(ValueDialogLoadStep step) {
    loadStep() = std::move(step);
}

void runValueDialogLoadStep(WizardDialog& dialog) {
    if (loadStep())
        loadStep()(dialog);
}

forms::ControlDesign valueBox(std::string name, int16_t index, forms::Twips place) {
    return {forms::make<forms::TextBox>,
            std::move(name),
            "Frame1",
            place,
            u"",
            {{u"Text", u"0"}},
            index};
}

forms::ControlDesign valueSpin(std::string name, std::string buddy, forms::Twips place) {
    return {forms::make<PendingUpDown>,
            std::move(name),
            "Frame1",
            place,
            u"",
            {{u"BuddyControl", fromUtf8(buddy)},
             {u"Min", int32_t(0)},
             {u"Max", int32_t(15000)},
             {u"Increment", int32_t(1)},
             {u"Value", int32_t(0)}}};
}

void filterValueKey(forms::TextBox& box, int16_t& KeyAscii) {
    box.setSelText(outside::moduleSharedUtility().FilterNumericKey(KeyAscii));
    KeyAscii = 0;
}

} // namespace zova::common

#include "ValueDialogs.h"
#include "WizardDialogDesign.h"

#include "Platform/Forms/UpDown.h"

#include "Platform/Forms/StandardControls.h"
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

forms::FormDesign valueDialogDesign(std::string name, String frameCaption,
                                    String frenchFrameCaption,
                                    std::vector<forms::ControlDesign> inFrame) {
    return wizardDialogDesign({.name = std::move(name),
                               .caption = u"",
                               .width = 3735,
                               .height = 1815,
                               .tabStrip = {120, 120, 3495, 1215},
                               .tab = u"",
                               .frame = {240, 480, 3255, 705},
                               .frameCaption = std::move(frameCaption),
                               .insert = {1320, 1440, 1095, 300},
                               .insertEnabled = true,
                               .cancel = {2520, 1440, 1095, 300}},
                              std::move(inFrame), {{"Frame1", std::move(frenchFrameCaption)}});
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
    return {forms::make<forms::UpDown>,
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

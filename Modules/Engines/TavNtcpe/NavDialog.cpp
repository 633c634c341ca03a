#include "NavDialog.h"

#include "Modules/Common/ValueDialogs.h"
#include "Modules/Common/frmJscValue.h"

#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Outside/SharedUtility.h"

namespace zova::nav {

using namespace forms;

// GCC 12 takes the assignment of a one-character literal to a string below for a copy onto
// itself and warns (-Wrestrict) from inside the standard library: a false warning, GCC bug
// 105329.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
FormDesign navDialogDesign(const NavDialogLayout& layout, std::vector<ControlDesign> inFrame,
                           std::vector<FrenchCaption> french) {
    NavDialogLayout nav = layout;
    nav.caption.clear();
    nav.tab = u"#";
    nav.frameCaption.clear();
    nav.frenchButtons = false;
    return common::wizardDialogDesign(nav, std::move(inFrame), std::move(french));
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

void setButtonCaptions(Form& dialog, std::string_view insertName) {
    const auto& texts = outside::moduleSharedTexts();
    if (auto* ok = dynamic_cast<CommandButton*>(dialog.findControl(insertName)))
        ok->setCaption(texts.CaptionInsert());
    if (auto* cancel = dynamic_cast<CommandButton*>(dialog.findControl("cmdCancel")))
        cancel->setCaption(texts.CaptionCancel());
}

void NavDialog::Form_Load() {
    WizardDialog::Form_Load();
    setButtonCaptions(*this);
}

String invalidNameMessage(StringView typed, int32_t language) {
    return String(typed) + u".\r\n" +
           (language == 1 ? u"Nom de variable invalide !!!" : u"Invalid variable name !!!");
}

void refuseName(TextBox& box) {
    outside::moduleSharedUtility().ShowMessage(
        outside::moduleApplicationTitle(),
        invalidNameMessage(box.text(), dialogSettings().language), vbExclamation);
    box.setFocus();
}

void installValueDialogLoadStep() {
    common::setValueDialogLoadStep([](WizardDialog& dialog) {
        setButtonCaptions(dialog);
        // Every caller of the one-value dialog sets its frame caption itself.
        if (dynamic_cast<common::frmJscValue*>(&dialog))
            if (auto* frame = dynamic_cast<Frame*>(dialog.findControl("Frame1")))
                frame->setCaption(u"&Value");
    });
}

} // namespace zova::nav

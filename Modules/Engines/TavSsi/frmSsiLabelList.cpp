/*
 * A shared base and two subclasses for the label-asking dialogs, goto and label. Their designs
 * differ only by name, caption, width, frame caption and box name. On load the combo is filled
 * from the configured label file, and the returned source kind is kept for AddLabel on Insert.
 * Keystrokes are limited to ASCII letters and digits, text over the length limit draws a warning,
 * and Insert is enabled while the box holds text.
 */
#include "frmSsiLabelList.h"

#include "ModSsi.h"

#include "Modules/Common/ControlSettings.h"

#include "Platform/Outside/SharedUtility.h"

namespace zova::ssi {

namespace {

using namespace forms;

// A label has at most this many characters; a longer one is only warned about.
constexpr size_t kLongestLabel = 51;

// The frame, box and buttons follow from the width. For the goto dialog's 3960 that gives a frame
// of 3720, a box of 3480 and buttons at 1545. For the label dialog's 4200 it gives 3960, 3720 and
// 1785.
FormDesign labelDialogDesign(std::string name, String caption, int32_t width, String frame,
                             std::string box) {
    return oneBoxDialog({.name = std::move(name),
                         .caption = std::move(caption),
                         .width = width,
                         .frameWidth = width - 240,
                         .frameCaption = std::move(frame),
                         .boxKind = make<ComboBox>,
                         .box = std::move(box),
                         .boxWidth = width - 480,
                         .boxHeight = 330,
                         .boxSettings = {{u"Sorted", true}},
                         .buttonsLeft = width - 2415});
}

const FormDesign& gotoDesign() {
    static const FormDesign d =
        labelDialogDesign("frmSsiGoto", u"SSI+ : Goto", 3960, u"&Goto", "CGoto");
    return d;
}
const FormDesign& labelDesign() {
    static const FormDesign d =
        labelDialogDesign("frmSsiLabel", u"SSI+ : Label", 4200, u"&Label", "CLabel");
    return d;
}

const FormRegistration registrations[] = {FormRegistration(gotoDesign()),
                                          FormRegistration(labelDesign())};

// Tests ASCII ranges only, so accented letters and other non-ASCII codes count as neither letters
// nor digits.
bool isDigitOrLetter(int16_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
           (code >= 'a' && code <= 'z');
}

} // namespace

SsiLabelDialog::SsiLabelDialog(const FormDesign& design, std::string_view boxName)
    : SsiDialog(design), box_(this, boxName) {
    box_.wire().onKeyPress = [this](int16_t& KeyAscii) { Box_KeyPress(KeyAscii); };
    box_.wire().onChange = [this] { Box_Change(); };
    box_.wire().onClick = [this] { Box_Click(); };
}

void SsiLabelDialog::Form_Load() {
    SsiDialog::Form_Load();
    source_ = LoadLabelList(*box_, controlSettings().LabelFileName);
}

void SsiLabelDialog::Box_KeyPress(int16_t& KeyAscii) {
    // Codes below 32 are control keys, such as backspace, and pass through. Any other key that is
    // not a letter or digit, space included, has its code set to 0 through the reference.
    if (KeyAscii >= 32 && !isDigitOrLetter(KeyAscii))
        KeyAscii = 0;
}

void SsiLabelDialog::Box_Change() {
    // Reached once the length exceeds 51, for instance on the 52nd character. The text is kept as
    // it stands; the warning is shown and focus returns to the box.
    if (box_->text().size() > kLongestLabel) {
        String& message = modSsi().MessageText;
        const int32_t language = dialogSettings().language;
        if (language == 1)
            message = u"Pas plus de 51 caract\u00E8res.";
        else if (language == 2)
            message = u"No more than 51 characters.";
        outside::moduleSharedUtility().ShowMessage(outside::moduleApplicationTitle(), message, 48);
        box_->setFocus();
    }
    cmdOk->setEnabled(!box_->text().empty());
}

void SsiLabelDialog::Box_Click() {
    cmdOk->setEnabled(!box_->text().empty());
}

void SsiLabelDialog::cmdOk_Click() {
    HitOk = true;
    // The source kind found at load goes back to AddLabel, with the box and the same label file
    // name.
    AddLabel(*box_, controlSettings().LabelFileName, source_);
    hide();
}

// Binds the base's box handle to CGoto, the same control that the subclass's public CGoto names.
frmSsiGoto::frmSsiGoto() : SsiLabelDialog(gotoDesign(), "CGoto") {}

frmSsiLabel::frmSsiLabel() : SsiLabelDialog(labelDesign(), "CLabel") {}

} // namespace zova::ssi

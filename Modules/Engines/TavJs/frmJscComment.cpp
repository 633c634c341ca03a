#include "frmJscComment.h"
#include "LeadingNumber.h"
#include "Modules/Common/WizardDialogDesign.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscComment",
         .caption = u"Comment Multiple Line",
         .width = 3720,
         .height = 1815,
         .tabStrip = {120, 120, 3495, 1215},
         .tab = u"JavaScript",
         .frame = {240, 480, 3255, 735},
         .insert = {1320, 1440, 1095, 300},
         .cancel = {2520, 1440, 1095, 300}},
        {
            {make<Label>,
             "Label1",
             "",
             {120, 330, 1575, 255},
             u"&Number of Lines: ",
             {{u"Alignment", vbRightJustify}}},
            {make<TextBox>, "CComment", "", {1680, 240, 540, 315}, u"", {{u"Text", u"2"}}},
            {make<UpDown>,
             "UpDown1",
             "",
             {2221, 240, 195, 315},
             u"",
             {{u"BuddyControl", u"CComment"},
              {u"Min", int32_t(2)},
              {u"Max", int32_t(15000)},
              {u"Increment", int32_t(1)},
              {u"Value", int32_t(2)}}},
        },
        {{"Label1", u"&Nombre de Lignes: "}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscComment::frmJscComment() : WizardDialog(design()) {
    CComment.wire().onChange = [this] { CComment_Change(); };
    CComment.wire().onKeyPress = [this](int16_t& KeyAscii) { CComment_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscComment::Form_Load() {
    WizardDialog::Form_Load();
    // The frame has a caption in French only.
    if (dialogSettings().language == 1)
        Frame1->setCaption(u"Commentaires /* */");
}

// The count never drops below 2; setting the text runs this handler again.
void frmJscComment::CComment_Change() {
    if (LeadingNumber(CComment->text()) < 2)
        CComment->setText(u"2");
    cmdOk->setEnabled(!CComment->text().empty());
}

// Digits and control keys only.
void frmJscComment::CComment_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii > 31 && (KeyAscii < '0' || KeyAscii > '9'))
        KeyAscii = 0;
}

void frmJscComment::cmdCancel_Click() {
    hide();
}

void frmJscComment::cmdOk_Click() {
    HitOk = true;
    hide();
}

} // namespace zova::jsc

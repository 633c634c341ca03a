/*
 * Builds the new dialog: a sorted drop-down combo listing constructors, which also accepts typed
 * text, and an Insert button named cmdInsert. Insert is enabled while the combo holds text,
 * rechecked both on typing and on a click in the list. Insert only hides, so the combo's text is
 * the answer. Cancel clears it first, and a close while CanUnload is false is turned into Cancel.
 */
#include "frmJscNew.h"
#include "Modules/Common/WizardDialogDesign.h"

namespace zova::jsc {

using namespace forms;

namespace {

// .insertName gives the Insert button the name "cmdInsert", which the cmdInsert member binds to.
const FormDesign& design() {
    static const FormDesign d = common::wizardDialogDesign(
        {.name = "frmJscNew",
         .caption = u"New",
         .width = 3615,
         .height = 2055,
         .tabStrip = {120, 120, 3375, 1455},
         .tab = u"JavaScript 1.1",
         .frame = {240, 480, 3135, 975},
         .insert = {1200, 1680, 1095, 300},
         .cancel = {2400, 1680, 1095, 300},
         .insertName = "cmdInsert"},
        {
            {make<Label>, "Label1", "", {120, 240, 2895, 255}, u"C&onstructor:"},
            {make<ComboBox>,
             "CConstructor",
             "",
             {120, 480, 2895, 315},
             u"",
             {{u"Style", int16_t(vbComboDropdown)},
              {u"Sorted", true},
              {u"List", u"Array()"},
              {u"List", u"Boolean()"},
              {u"List", u"Date()"},
              {u"List", u"Function()"},
              {u"List", u"Number()"},
              {u"List", u"Object"},
              {u"List", u"RegExp()"},
              {u"List", u"String()"}}},
        },
        {{"Label1", u"&Constructeur:"}});
    return d;
}

const FormRegistration registration(design());

} // namespace

frmJscNew::frmJscNew() : WizardDialog(design()) {
    CConstructor.wire().onChange = [this] { CConstructor_Change(); };
    CConstructor.wire().onClick = [this] { CConstructor_Click(); };
    cmdInsert.wire().onClick = [this] { cmdInsert_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscNew::SetCmdInsert() {
    cmdInsert->setEnabled(!CConstructor->text().empty());
}

void frmJscNew::CConstructor_Change() {
    SetCmdInsert();
}

void frmJscNew::CConstructor_Click() {
    // Same test as on typing, so a pick from the list updates Insert too.
    SetCmdInsert();
}

void frmJscNew::cmdCancel_Click() {
    // Cleared before hiding, so no typed or picked constructor survives a cancel.
    CConstructor->setText(u"");
    hide();
}

void frmJscNew::cmdInsert_Click() {
    hide();
}

// The close box acts as Cancel: it empties the answer.
void frmJscNew::Form_QueryUnload(int16_t& Cancel, int16_t) {
    if (!CanUnload) {
        // Cancel = 1 keeps the form loaded; cmdCancel_Click then only clears and hides it.
        Cancel = 1;
        cmdCancel_Click();
    }
}

} // namespace zova::jsc

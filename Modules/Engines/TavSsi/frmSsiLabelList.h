// The two dialogs that ask for a label, frmSsiGoto and frmSsiLabel: an editable sorted
// list filled from the label file, which Insert extends with a label not yet listed.
#pragma once

#include "ModTavFiles.h"
#include "SsiDialogParts.h"

namespace zova::ssi {

class SsiLabelDialog : public SsiDialog {
public:
    forms::ComboBox& labelBox() const { return *box_; }

protected:
    SsiLabelDialog(const forms::FormDesign& design, std::string_view boxName);
    void Form_Load() override;
    void cmdOk_Click() override;

private:
    void Box_KeyPress(int16_t& KeyAscii);
    void Box_Change();
    void Box_Click();
    forms::Ctl<forms::ComboBox> box_;
    LabelListSource source_ = LabelListSource::NoFile;
};

class frmSsiGoto : public SsiLabelDialog {
public:
    frmSsiGoto();
    forms::Ctl<forms::ComboBox> CGoto{this, "CGoto"};
};

class frmSsiLabel : public SsiLabelDialog {
public:
    frmSsiLabel();
    forms::Ctl<forms::ComboBox> CLabel{this, "CLabel"};
};

} // namespace zova::ssi

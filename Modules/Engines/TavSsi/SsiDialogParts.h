// What every dialog of ZoSsi shares: the Insert and Cancel buttons along the bottom edge
// (Insert left of Cancel, neither pressed by Enter or Escape) with their French captions,
// and the Cancel button, which only hides the dialog.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/StandardControls.h"

#include <vector>

namespace zova::ssi {

// The dialog's controls followed by Insert at `left` and Cancel 1200 twips to its right,
// both at `top`.
std::vector<forms::ControlDesign> withButtons(std::vector<forms::ControlDesign> controls,
                                              int32_t left, int32_t top, bool insertEnabled);

// The French captions of the two buttons followed by the dialog's own.
std::vector<forms::FrenchCaption> frenchCaptions(std::vector<forms::FrenchCaption> own = {});

// The layout of a dialog that asks for one value: the frame Frame1 along the top, one box
// in it, the two buttons below; 1215 twips high.
struct OneBoxLayout {
    std::string name;
    String caption;
    int32_t width = 0;
    int32_t frameWidth = 0;
    String frameCaption;
    forms::ControlFactory boxKind = nullptr;
    std::string box;
    int32_t boxWidth = 0;
    int32_t boxHeight = 315; // 330 for a combo box
    std::vector<forms::DesignSetting> boxSettings = {};
    int32_t buttonsLeft = 0;
    bool insertEnabled = false;
};
forms::FormDesign oneBoxDialog(OneBoxLayout layout);

class SsiDialog : public WizardDialog {
public:
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};

protected:
    explicit SsiDialog(const forms::FormDesign& design);
    // Insert: HitOk, the dialog's results, then the end of the modal display.
    virtual void cmdOk_Click() = 0;
    // Cancel: hidden, HitOk stays False.
    void cmdCancel_Click() { hide(); }
};

} // namespace zova::ssi

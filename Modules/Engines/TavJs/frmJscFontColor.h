// frmJscFontColor: the object of a fontcolor call and its colour, chosen from the named
// colours of a hosted reference data control or from the system colour picker; the colour
// label shows the choice in its text colour.
#pragma once

#include "Modules/Common/WizardDialog.h"

#include "Platform/Forms/CommonControls.h"
#include "Platform/Forms/StandardControls.h"

namespace zova::jsc {

// Members of the hosted reference data control.
namespace rfc {
inline constexpr int32_t idHexColorToHtmlColor = 0x60030044;
inline constexpr int32_t idGetNetscapeNamedColors = 0x60030046;
inline constexpr int32_t idNamedColorToHexColor = 0x60030047;
inline constexpr int32_t idHtmlColorToHexColor = 0x60030048;
inline constexpr int32_t idNextNetscapeColor = 57;
} // namespace rfc

class frmJscFontColor : public WizardDialog {
public:
    frmJscFontColor();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CVariable{this, "CVariable"};
    forms::Ctl<forms::Label> Label2{this, "Label2"};
    forms::Ctl<forms::ComboBox> CColor{this, "CColor"};
    forms::Ctl<forms::CommandButton> cmdSelectColor{this, "cmdSelectColor"};
    forms::Ctl<forms::CommandButton> cmdOk{this, "cmdOk"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};
    forms::Ctl<forms::HostedControl> ZoRfc1{this, "ZoRfc1"};
    forms::Ctl<forms::CommonDialog> CmDialog1{this, "CmDialog1"};

protected:
    void Form_Load() override;

private:
    void SetCmdOk();
    void CColor_Change();
    void CColor_Click();
    void CColor_KeyDown(int16_t& KeyCode, int16_t Shift);
    void CColor_KeyPress(int16_t& KeyAscii);
    void cmdCancel_Click();
    void cmdOk_Click();
    void cmdSelectColor_Click();
    void CVariable_Change();
    void ZoRfc1_NextNetscapeColor(const String& NetscapeColor);

    // A member of ZoRfc1 called by its identifier with one string argument.
    Variant callZoRfc1(int32_t id, const String& argument);
    // The colour box's text through one of ZoRfc1's conversions to a colour number; black
    // for a text the conversion cannot read, so that the preview never stops Insert.
    int32_t previewColor(int32_t id);
};

} // namespace zova::jsc

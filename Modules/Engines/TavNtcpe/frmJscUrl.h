// frmJscUrl: one URL, typed or built with the hosted link builder ZoUrlBdr1. The wizard
// sets the caption, the tab, the label and the link builder's filter, and reads CUrl.
#pragma once

#include "NavDialog.h"

#include "Platform/Forms/HostedControl.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TabStrip.h"

namespace zova::nav {

// Member identifiers of the link builder as this dialog calls it.
namespace urlbdr {
inline constexpr int32_t idFilter = 0x6803000E;
inline constexpr int32_t idInitDir = 0x6803000F;
inline constexpr int32_t idAnchorFileName = 0x68030010;
inline constexpr int32_t idUrlFileName = 0x68030011;
inline constexpr int32_t idLanguage = 0x68030012;
inline constexpr int32_t idCreateLocalLink = 0x60030015;
inline constexpr int32_t idCreateExternalLink = 0x60030016;
inline constexpr int32_t idNewLinkCreated = 2;
inline constexpr int32_t urlFtrAll = 1;
} // namespace urlbdr

class frmJscUrl : public WizardDialog {
public:
    frmJscUrl();

    forms::Ctl<forms::TabStrip> TabStrip1{this, "TabStrip1"};
    forms::Ctl<forms::Frame> Frame1{this, "Frame1"};
    forms::Ctl<forms::Label> Label1{this, "Label1"};
    forms::Ctl<forms::TextBox> CUrl{this, "CUrl"};
    forms::Ctl<forms::CommandButton> cmdUrl{this, "cmdUrl"};
    forms::Ctl<forms::CommandButton> cmdInsert{this, "cmdInsert"};
    forms::Ctl<forms::CommandButton> cmdCancel{this, "cmdCancel"};
    forms::Ctl<forms::HostedControl> ZoUrlBdr1{this, "ZoUrlBdr1"};

protected:
    void Form_Load() override;

private:
    void CUrl_Change();
    void cmdUrl_Click();
    void cmdInsert_Click();
    void cmdCancel_Click();
    void ZoUrlBdr1_NewLinkCreated(Variant& Url, Variant& Text);
};

} // namespace zova::nav

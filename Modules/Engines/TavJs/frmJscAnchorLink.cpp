/*
 * Lays out the anchor/link dialog on the shared object-dialog design, adds a hyperlink box to it,
 * and keeps Insert enabled only while both boxes hold text.
 */
#include "frmJscAnchorLink.h"

#include "ObjectDialogs.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& frmJscAnchorLinkDesign() {
    static const FormDesign d = objectDialogDesign(
        "frmJscAnchorLink", u"", 2670, u"", u"&Variable Name / String:",
        {
            {make<Label>, "Label2", "Frame1", {120, 840, 3735, 255}, u"&Hyperlink:"},
            {make<TextBox>, "CAnchorLink", "Frame1", {120, 1080, 3735, 315}},
        },
        {
            {"Label2", u"&Lien Hypertexte:"},
        });
    return d;
}

// Registered during static initialisation, using the design that is built on first use.
const FormRegistration registration(frmJscAnchorLinkDesign());

} // namespace

frmJscAnchorLink::frmJscAnchorLink() : WizardDialog(frmJscAnchorLinkDesign()) {
    CAnchorLink.wire().onChange = [this] { CAnchorLink_Change(); };
    CVariable.wire().onChange = [this] { CVariable_Change(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
}

void frmJscAnchorLink::SetCmdOk() {
    // The text is not trimmed, so a box holding only spaces still counts as filled.
    cmdOk->setEnabled(!CVariable->text().empty() && !CAnchorLink->text().empty());
}

void frmJscAnchorLink::CAnchorLink_Change() {
    SetCmdOk();
}

void frmJscAnchorLink::CVariable_Change() {
    SetCmdOk();
}

void frmJscAnchorLink::cmdCancel_Click() {
    // Cancel only hides the dialog; it does not go through acceptObject.
    hide();
}

void frmJscAnchorLink::cmdOk_Click() {
    acceptObject(*this, *CVariable);
}

} // namespace zova::jsc

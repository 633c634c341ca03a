#include "frmJscFontColor.h"

#include "ModHtmlColor.h"
#include "ObjectDialogs.h"

namespace zova::jsc {

using namespace forms;

namespace {

const FormDesign& frmJscFontColorDesign() {
    static const FormDesign d = [] {
        FormDesign d = objectDialogDesign(
            "frmJscFontColor", u"String.fontcolor()", 2655, u"JavaScript",
            u"&Variable Name /String:",
            {
                {make<Label>, "Label2", "Frame1", {120, 840, 3735, 255}, u"C&olor:"},
                {make<ComboBox>,
                 "CColor",
                 "Frame1",
                 {120, 1080, 3015, 315},
                 u"",
                 {{u"Style", int16_t(vbComboDropdown)}, {u"Sorted", false}}},
                {make<CommandButton>,
                 "cmdSelectColor",
                 "Frame1",
                 {3240, 1080, 615, 315},
                 u"",
                 {{u"Picture", u"ColorPalette"}}},
            },
            {
                {"Label2", u"&Couleur:"},
            });
        d.controls.push_back({make<HostedControl>,
                              "ZoRfc1",
                              "",
                              {0, 0, 510, 510},
                              u"",
                              {{u"ProgID", u"ZovaRfc.ZoRfc"}, {u"Visible", false}}});
        // A cancelled picker fails, so that it chooses nothing.
        d.controls.push_back(
            {make<CommonDialog>, "CmDialog1", "", {0, 0, 0, 0}, u"", {{u"CancelError", true}}});
        return d;
    }();
    return d;
}

const FormRegistration registration(frmJscFontColorDesign());

// The text of a number as the runtime's Str writes it: a blank in front of a number that
// is not negative.
String numberText(int32_t n) {
    return (n >= 0 ? u" " : u"") + fromUtf8(std::to_string(n));
}

} // namespace

frmJscFontColor::frmJscFontColor() : WizardDialog(frmJscFontColorDesign()) {
    CColor.wire().onChange = [this] { CColor_Change(); };
    CColor.wire().onClick = [this] { CColor_Click(); };
    CColor.wire().onKeyDown = [this](int16_t& KeyCode, int16_t Shift) {
        CColor_KeyDown(KeyCode, Shift);
    };
    CColor.wire().onKeyPress = [this](int16_t& KeyAscii) { CColor_KeyPress(KeyAscii); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdSelectColor.wire().onClick = [this] { cmdSelectColor_Click(); };
    CVariable.wire().onChange = [this] { CVariable_Change(); };
    ZoRfc1.wire().onEvent = [this](const MemberInfo& event, Args& args) {
        if (event.id == rfc::idNextNetscapeColor && !args.empty())
            ZoRfc1_NextNetscapeColor(args[0].toString());
    };
}

Variant frmJscFontColor::callZoRfc1(int32_t id, const String& argument) {
    Args args{Variant(argument)};
    return invokeId(ZoRfc1->object(), id, MemberKind::Method, args);
}

int32_t frmJscFontColor::previewColor(int32_t id) {
    try {
        return callZoRfc1(id, CColor->text()).toLong();
    } catch (const AutomationError&) {
        return 0;
    }
}

// The load step, then the named colours of the reference data control, in its order.
void frmJscFontColor::Form_Load() {
    WizardDialog::Form_Load();
    Args none;
    invokeId(ZoRfc1->object(), rfc::idGetNetscapeNamedColors, MemberKind::Method, none);
}

void frmJscFontColor::SetCmdOk() {
    cmdOk->setEnabled(!CVariable->text().empty() && !CColor->text().empty());
}

// The text set by the picker, or cleared by Delete.
void frmJscFontColor::CColor_Change() {
    Label2->setForeColor(previewColor(rfc::idHtmlColorToHexColor));
    SetCmdOk();
}

// A name chosen from the list.
void frmJscFontColor::CColor_Click() {
    Label2->setForeColor(previewColor(rfc::idNamedColorToHexColor));
    SetCmdOk();
}

void frmJscFontColor::CColor_KeyDown(int16_t& KeyCode, int16_t) {
    if (KeyCode == vbKeyDelete)
        CColor->setText(u"");
}

// Nothing can be typed into the colour box.
void frmJscFontColor::CColor_KeyPress(int16_t& KeyAscii) {
    KeyAscii = 0;
}

void frmJscFontColor::cmdCancel_Click() {
    hide();
}

void frmJscFontColor::cmdOk_Click() {
    acceptObject(*this, *CVariable);
}

void frmJscFontColor::cmdSelectColor_Click() {
    const int32_t picked = PickColor(*CmDialog1);
    if (picked == -1)
        return;
    CColor->setText(callZoRfc1(rfc::idHexColorToHtmlColor, numberText(picked)).toString());
    Label2->setForeColor(previewColor(rfc::idHtmlColorToHexColor));
}

void frmJscFontColor::CVariable_Change() {
    SetCmdOk();
}

void frmJscFontColor::ZoRfc1_NextNetscapeColor(const String& NetscapeColor) {
    CColor->addItem(NetscapeColor);
}

} // namespace zova::jsc

/*
 * Defines the about dialog as one static form design: a picture, three labels and an Ok button,
 * plus one French caption for Label3. The constructor hands that design to Form and wires the Ok
 * click, which unloads the form. Loading applies the French caption only when the control's
 * Language setting is 1. hWnd and hDC first load the form, hidden, and then answer from fixed or
 * system facts. The shared instance is reached through SingleInstance, by theAboutBox and
 * aboutBoxExists.
 */
#include "dlgAboutBox.h"

#include "Texts.h"

#include "Platform/Win32/SystemFacts.h"

namespace zova::sysinfo {

namespace {

using namespace forms;

// The design is built once, as a function-local static, so the registration below and every
// constructed form use the same object. After the control list comes a list of caption overrides
// by control name; only Label3 has one, and the tests show it appearing when Language is 1.
const FormDesign& design() {
    static const FormDesign d{
        "dlgAboutBox",
        u"Zova System Info Control",
        4680,
        870,
        {
            {make<PictureBox>,
             "Image1",
             "",
             {120, 120, 480, 480},
             u"",
             {{u"Picture", u"ZoSystem.ico"}}},
            {make<Label>,
             "Label1",
             "",
             {720, 120, 2655, 255},
             u"Zova System Info Control 1.1",
             {{u"Alignment", vbCenter}, {u"BackStyle", vbTransparent}}},
            {make<Label>,
             "Label2",
             "",
             {720, 360, 2655, 255},
             u"Written by the Zova team",
             {{u"Alignment", vbRightJustify}, {u"BackStyle", vbTransparent}}},
            {make<Label>,
             "Label3",
             "",
             {960, 600, 2415, 255},
             u"All rights reserved",
             {{u"Alignment", vbCenter}, {u"BackStyle", vbTransparent}}},
            {make<CommandButton>, "cmdOk", "", {3600, 240, 855, 300}, u"&Ok"},
        },
        {{"Label3", u"Tous droits réservés"}},
        BorderStyle::FixedDialog,
        false,
        false,
        false,
        StartUpPosition::CenterOwner,
    };
    return d;
}

// Calling design() here, rather than naming a namespace-scope object, means the design is built
// before it is registered, whatever the order of static initialization.
const FormRegistration registration(design());

} // namespace

dlgAboutBox::dlgAboutBox() : Form(design()) {
    // The lambda captures this, so the handler is only valid while this form object lives; cmdOk
    // is a member, already built before the constructor body runs.
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
}

int32_t dlgAboutBox::hWnd() {
    ensureLoaded();
    // The handle is a fixed 1. What matters is the side effect: the form is loaded first.
    return 1;
}

win32::ScreenMetrics dlgAboutBox::hDC() {
    ensureLoaded();
    return win32::systemFacts().screen();
}

// Only the rights-reserved notice follows the language.
void dlgAboutBox::Form_Load() {
    // Any other value, 2 and 3 included, keeps the English captions of the design. The tests show
    // a load after switching to 3 going back to English.
    if (controlSettings().Language == 1)
        applyFrenchCaptions();
}

void dlgAboutBox::cmdOk_Click() {
    // Unloading also drops the shared instance, so aboutBoxExists is false once the dialog is
    // dismissed.
    unload();
}

std::shared_ptr<dlgAboutBox> theAboutBox() {
    return SingleInstance<dlgAboutBox>::get();
}

bool aboutBoxExists() {
    return SingleInstance<dlgAboutBox>::exists();
}

} // namespace zova::sysinfo

/*
 * Supplies the shared pieces of ZoSsi's dialog designs: the Insert and Cancel buttons appended to
 * any control list, their French captions, and a ready layout for dialogs that ask for one value.
 * SsiDialog connects both buttons to its click handlers when it is constructed.
 */
#include "SsiDialogParts.h"

namespace zova::ssi {

using namespace forms;

std::vector<ControlDesign> withButtons(std::vector<ControlDesign> controls, int32_t left,
                                       int32_t top, bool insertEnabled) {
    // Insert gets Enabled=False unless insertEnabled is set, and otherwise takes no extra
    // settings.
    std::vector<DesignSetting> insert;
    if (!insertEnabled)
        insert.push_back({u"Enabled", false});
    controls.push_back(
        {make<CommandButton>, "cmdOk", "", {left, top, 1095, 300}, u"&Insert", insert});
    controls.push_back(
        {make<CommandButton>, "cmdCancel", "", {left + 1200, top, 1095, 300}, u"&Cancel"});
    return controls;
}

std::vector<FrenchCaption> frenchCaptions(std::vector<FrenchCaption> own) {
    // The button captions come first, and the dialog's own entries are appended after them.
    std::vector<FrenchCaption> out{{"cmdCancel", u"&Annuler"}, {"cmdOk", u"&Ins\u00E9rer"}};
    for (auto& f : own)
        out.push_back(std::move(f));
    return out;
}

// The frame spans 0 to 735 twips, with the box 240 twips into it. The buttons sit at 840 inside
// the 1215-twip-high form.
FormDesign oneBoxDialog(OneBoxLayout l) {
    return {
        .name = std::move(l.name),
        .caption = std::move(l.caption),
        .width = l.width,
        .height = 1215,
        .controls = withButtons(
            {
                {make<Frame>, "Frame1", "", {120, 0, l.frameWidth, 735}, std::move(l.frameCaption)},
                {l.boxKind,
                 std::move(l.box),
                 "Frame1",
                 {120, 240, l.boxWidth, l.boxHeight},
                 u"",
                 std::move(l.boxSettings)},
            },
            l.buttonsLeft, 840, l.insertEnabled),
        .french = frenchCaptions(),
    };
}

SsiDialog::SsiDialog(const FormDesign& design) : WizardDialog(design) {
    // cmdOk_Click is pure virtual, but it is only reached through this lambda on a click, after
    // construction has finished and the derived override is in place.
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

} // namespace zova::ssi

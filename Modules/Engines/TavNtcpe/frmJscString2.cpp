/*
 * Builds the two-box dialog in which CObject always holds a name and CResult changes meaning with
 * Var. Both boxes drive SetCmdOk. CObject always swallows spaces and is always checked with
 * common::IsValidName on Insert. CResult swallows spaces and is checked only when Var is set. A
 * click shows at most one refusal, because CObject is checked first.
 */
#include "frmJscString2.h"

#include "Modules/Common/ModJavaScript.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscString2Design() {
    static const FormDesign d =
        navDialogDesign({.name = "frmJscString2",
                         .width = 4455,
                         .height = 2670,
                         .tabStrip = {120, 120, 4215, 2055},
                         .frame = {240, 480, 3975, 1545},
                         .insert = {2040, 2280, 1095, 300},
                         .cancel = {3240, 2280, 1095, 300}},
                        {
                            {make<Label>, "lblObject", "", {120, 240, 3735, 255}, u"#"},
                            {make<TextBox>, "CObject", "", {120, 480, 3735, 315}},
                            {make<Label>, "lblResult", "", {120, 840, 3735, 255}, u"#"},
                            {make<TextBox>, "CResult", "", {120, 1080, 3735, 315}},
                        });
    return d;
}

const FormRegistration registration(frmJscString2Design());

} // namespace

frmJscString2::frmJscString2() : NavDialog(frmJscString2Design()) {
    CObject.wire().onChange = [this] { SetCmdOk(); };
    CResult.wire().onChange = [this] { SetCmdOk(); };
    CObject.wire().onKeyPress = [this](int16_t& KeyAscii) { CObject_KeyPress(KeyAscii); };
    CResult.wire().onKeyPress = [this](int16_t& KeyAscii) { CResult_KeyPress(KeyAscii); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmJscString2::SetCmdOk() {
    const bool object = !CObject->text().empty();
    // With Var set only CObject counts; otherwise both must be filled. For example, CObject "a"
    // with an empty CResult enables Insert only when Var is true.
    cmdOk->setEnabled(Var ? object : object && !CResult->text().empty());
}

void frmJscString2::CObject_KeyPress(int16_t& KeyAscii) {
    // Spaces are dropped whatever Var is, because CObject always holds a name.
    if (KeyAscii == ' ')
        KeyAscii = 0;
}

void frmJscString2::CResult_KeyPress(int16_t& KeyAscii) {
    // CResult keeps its spaces while Var is false, since it then holds a free value rather than a
    // name.
    if (Var && KeyAscii == ' ')
        KeyAscii = 0;
}

void frmJscString2::cmdOk_Click() {
    // The checks run in box order, and the first failure returns with HitOk unset and the dialog
    // still shown. CResult is skipped while Var is false.
    if (!common::IsValidName(CObject->text())) {
        refuseName(*CObject);
        return;
    }
    if (Var && !common::IsValidName(CResult->text())) {
        refuseName(*CResult);
        return;
    }
    HitOk = true;
    hide();
}

void frmJscString2::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

// The font colour wizard: fontcolor with its colour always written as a string literal,
// asked in frmJscFontColor through the own-dialog member flow.
#include "JscMembers.h"
#include "OwnDialogFlow.h"
#include "ZoJScript.h"
#include "frmJscFontColor.h"

namespace zova::jsc {

JscFamily fontColorWizard() {
    return {{"jscStringFontColor", [](ZoJScript& ctl, CallArgs&) {
                 OwnDialogMemberFlow(ctl, jscStStringFontColor, [](const String& object) {
                     // The dialog's design and load step give all its texts.
                     return runObjectDialog<frmJscFontColor>(
                         object, [](frmJscFontColor&) {},
                         [](frmJscFontColor& d) {
                             return stringCall(d.CVariable->text(), u"fontcolor",
                                               {quoted(d.CColor->text())});
                         });
                 });
             }}};
}

} // namespace zova::jsc

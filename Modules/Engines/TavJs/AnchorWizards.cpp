// The anchor and link wizards: a String call with one text argument, always written as a
// string literal, asked in frmJscAnchorLink through the own-dialog member flow.
#include "JscMembers.h"
#include "OwnDialogFlow.h"
#include "ZoJScript.h"
#include "frmJscAnchorLink.h"

namespace zova::jsc {

namespace {

struct AnchorMember {
    const char* method;
    const char16_t* caption;
    const char16_t* member;
    SupportedTags tag;
};

const AnchorMember anchorMembers[] = {
    {"jscStringAnchor", u"String.anchor()", u"anchor", jscStStringAnchor},
    {"jscStringLink", u"String.link()", u"link", jscStStringLink},
};

void runAnchor(ZoJScript& ctl, const AnchorMember& m) {
    OwnDialogMemberFlow(ctl, m.tag, [&](const String& object) {
        return runObjectDialog<frmJscAnchorLink>(
            object, [&](frmJscAnchorLink& d) { setTitles(d, m.caption, u"JavaScript"); },
            [&](frmJscAnchorLink& d) {
                return stringCall(d.CVariable->text(), m.member, {quoted(d.CAnchorLink->text())});
            });
    });
}

} // namespace

JscFamily anchorWizards() {
    return familyOf(anchorMembers, runAnchor);
}

} // namespace zova::jsc

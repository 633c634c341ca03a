// The character and font-size wizards: charAt, fontsize and charCodeAt, a String call
// with one number, asked in frmJscStringInt through the own-dialog member flow.
#include "JscMembers.h"
#include "OwnDialogFlow.h"
#include "ZoJScript.h"
#include "frmJscStringInt.h"

namespace zova::jsc {

namespace {

struct StringIntMember {
    const char* method;
    const char16_t* caption;
    const char16_t* tab;
    const char16_t* member; // the Tag, and the member written
    const char16_t* frame2English;
    const char16_t* frame2French;
    SupportedTags tag;
};

// clang-format off
const StringIntMember stringIntMembers[] = {
    {"jscStringCharAt", u"String.charAt()", u"JavaScript", u"charAt",
     u"I&ndex", u"In&dex", jscStStringCharAt},
    {"jscStringFontSize", u"String.fontsize()", u"JavaScript", u"fontsize",
     u"&Size", u"&Taille", jscStStringFontSize},
    {"jscStringCharCodeAt", u"String.charCodeAt()", u"JavaScript 1.2", u"charCodeAt",
     u"I&ndex", u"In&dex", jscStStringCharCodeAt},
};
// clang-format on

void runStringInt(ZoJScript& ctl, const StringIntMember& m) {
    // The label of the number is the method's text: it follows the control's own language.
    const String frame2 = ctl.french() ? m.frame2French : m.frame2English;
    OwnDialogMemberFlow(ctl, m.tag, [&](const String& object) {
        return runObjectDialog<frmJscStringInt>(
            object,
            [&](frmJscStringInt& d) {
                d.setTag(m.member);
                setTitles(d, m.caption, m.tab);
                d.Frame2->setCaption(frame2);
            },
            [&](frmJscStringInt& d) {
                return stringCall(d.CVariable->text(), m.member, {d.CInteger->text()});
            });
    });
}

} // namespace

JscFamily characterWizards() {
    return familyOf(stringIntMembers, runStringInt);
}

} // namespace zova::jsc

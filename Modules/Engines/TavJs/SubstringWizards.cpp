// The substring wizards: substring (start and end) and substr (start and length), asked
// in frmJscSubstring through the own-dialog member flow.
#include "JscMembers.h"
#include "OwnDialogFlow.h"
#include "ZoJScript.h"
#include "frmJscSubstring.h"

namespace zova::jsc {

namespace {

struct SubstringMember {
    const char* method;
    const char16_t* caption;
    const char16_t* tab;
    const char16_t* member;
    const char16_t* label3English;
    const char16_t* label3French;
    SupportedTags tag;
};

// clang-format off
const SubstringMember substringMembers[] = {
    {"jscStringSubstring", u"String.substring()", u"JavaScript", u"substring",
     u"&End:", u"&Fin:", jscStStringSubstring},
    {"jscStringSubstr", u"String.substr()", u"JavaScript 1.2", u"substr",
     u"&Length:", u"&Longueur:", jscStStringSubstr},
};
// clang-format on

void runSubstring(ZoJScript& ctl, const SubstringMember& m) {
    OwnDialogMemberFlow(ctl, m.tag, [&](const String& object) {
        return runObjectDialog<frmJscSubstring>(
            object,
            [&](frmJscSubstring& d) {
                setTitles(d, m.caption, m.tab);
                // The second label follows the dialogs' language, as their load step does.
                d.Label3->setCaption(dialogSettings().language == 1 ? m.label3French
                                                                    : m.label3English);
            },
            [&](frmJscSubstring& d) {
                return stringCall(d.CVariable->text(), m.member,
                                  {d.CStart->text(), d.CEnd->text()});
            });
    });
}

} // namespace

JscFamily substringWizards() {
    return familyOf(substringMembers, runSubstring);
}

} // namespace zova::jsc

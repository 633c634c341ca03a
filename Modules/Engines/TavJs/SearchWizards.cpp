// The search wizards: indexOf and lastIndexOf, with the searched text always written as a
// string literal and the start position, asked in frmJscIndexOf through the own-dialog
// member flow.
#include "JscMembers.h"
#include "OwnDialogFlow.h"
#include "ZoJScript.h"
#include "frmJscIndexOf.h"

namespace zova::jsc {

namespace {

struct SearchMember {
    const char* method;
    const char16_t* caption;
    const char16_t* member;
    SupportedTags tag;
};

const SearchMember searchMembers[] = {
    {"jscStringIndexOf", u"String.indexOf()", u"indexOf", jscStStringIndexOf},
    {"jscStringLastIndexOf", u"String.lastIndexOf()", u"lastIndexOf", jscStStringLastIndexOf},
};

void runSearch(ZoJScript& ctl, const SearchMember& m) {
    OwnDialogMemberFlow(ctl, m.tag, [&](const String& object) {
        return runObjectDialog<frmJscIndexOf>(
            object, [&](frmJscIndexOf& d) { setTitles(d, m.caption, u"JavaScript"); },
            [&](frmJscIndexOf& d) {
                return stringCall(d.CVariable->text(), m.member,
                                  {quoted(d.CSubstring->text()), d.CIndex->text()});
            });
    });
}

} // namespace

JscFamily searchWizards() {
    return familyOf(searchMembers, runSearch);
}

} // namespace zova::jsc

// The simple statement and comment wizards: break, continue, return, var, new, this and
// the two comments. None writes a ";" or selects what it wrote.
#include "Insertion.h"
#include "JscMembers.h"
#include "StatementText.h"
#include "ZoJScript.h"

namespace zova::jsc {

namespace {

// Words written right after the selection, which stays in front of them.
void jscContinue(ZoJScript& ctl) {
    InsertJscTag(ctl, continueText, jscStContinue, true);
}

void jscThis(ZoJScript& ctl) {
    InsertJscTag(ctl, thisText, jscStThis, true);
}

void jscCommentSingle(ZoJScript& ctl) {
    InsertJscTag(ctl, commentSingleText(ctl.Language()), jscStCommentSingle, true);
}

} // namespace

JscFamily simpleStatementWizards() {
    return {
        {"jscContinue", [](ZoJScript& ctl, CallArgs&) { jscContinue(ctl); }},
        {"jscThis", [](ZoJScript& ctl, CallArgs&) { jscThis(ctl); }},
        {"jscCommentSingle", [](ZoJScript& ctl, CallArgs&) { jscCommentSingle(ctl); }},
    };
}

} // namespace zova::jsc

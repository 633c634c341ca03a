// The simple statement and comment wizards: break, continue, return, var, new, this and
// the two comments. None writes a ";" or selects what it wrote.
#include "Insertion.h"
#include "JscMembers.h"
#include "RefusedName.h"
#include "StatementText.h"
#include "ZoJScript.h"
#include "frmJscBreak.h"
#include "frmJscComment.h"
#include "frmJscNew.h"
#include "frmJscReturn.h"
#include "frmJscVar.h"

namespace zova::jsc {

namespace {

// A selected statement stays, and the text goes on the next line.
void writeOnNewLine(HostDocument& doc, StringView selection) {
    if (!selection.empty())
        doc.setSelText(selectionLead(selection));
}

// A selection becomes the label of the break that replaces it; otherwise the label is
// asked.
void jscBreak(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    const String selection = doc.SelText();
    if (!selection.empty()) {
        doc.setSelText(breakWithSelection(selection));
        ctl.RaiseTagInsert(jscStBreak);
        return;
    }
    WizardCall<frmJscBreak> dialog;
    if (!dialog.show())
        return;
    doc.setSelText(doc.SelText() + breakWithLabel(dialog->CLabel->text()));
    ctl.RaiseTagInsert(jscStBreak);
}

void jscReturn(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscReturn> dialog;
    if (!dialog.show())
        return;
    HostDocument doc(ctl.HtmlDocument());
    writeOnNewLine(doc, doc.SelText());
    doc.setSelText(returnText(dialog->CReturn->text()));
    ctl.RaiseTagInsert(jscStReturn);
}

void jscVar(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscVar> dialog;
    if (!dialog.show())
        return;
    HostDocument doc(ctl.HtmlDocument());
    SavedSelText() = doc.SelText();
    writeOnNewLine(doc, SavedSelText());
    doc.setSelText(varText(dialog->CName->text(), dialog->CValue->text()));
    ctl.RaiseTagInsert(jscStVar);
}

// The dialog has no HitOk: an empty constructor is a cancelled call.
void jscNew(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    String constructor;
    {
        WizardCall<frmJscNew> dialog;
        dialog.show();
        constructor = dialog->CConstructor->text();
    }
    if (constructor.empty())
        return;
    HostDocument doc(ctl.HtmlDocument());
    doc.setSelText(doc.SelText() + newText(constructor));
    ctl.RaiseTagInsert(jscStNew);
}

// The count is read and checked before anything is written: a count that cannot be read
// or lies outside 2 to 15000 is refused and nothing is written.
void jscCommentMultiple(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscComment> dialog;
    if (!dialog.show())
        return;
    const String typed = dialog->CComment->text();
    const auto lines = commentLineCount(typed);
    if (!lines) {
        // In the dialog's language, as the dialog that was refused.
        showRefusal(typed, refused::linesEn, refused::linesFr, dialogSettings().language);
        return;
    }
    const auto writes = commentMultipleWrites(*lines, ctl.Language());
    HostDocument doc(ctl.HtmlDocument());
    SavedSelText() = doc.SelText();
    writeOnNewLine(doc, SavedSelText());
    for (const auto& text : writes)
        doc.setSelText(text);
    ctl.RaiseTagInsert(jscStCommentMultiple);
}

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
        {"jscBreak", [](ZoJScript& ctl, CallArgs&) { jscBreak(ctl); }},
        {"jscCommentMultiple", [](ZoJScript& ctl, CallArgs&) { jscCommentMultiple(ctl); }},
        {"jscCommentSingle", [](ZoJScript& ctl, CallArgs&) { jscCommentSingle(ctl); }},
        {"jscContinue", [](ZoJScript& ctl, CallArgs&) { jscContinue(ctl); }},
        {"jscReturn", [](ZoJScript& ctl, CallArgs&) { jscReturn(ctl); }},
        {"jscVar", [](ZoJScript& ctl, CallArgs&) { jscVar(ctl); }},
        {"jscNew", [](ZoJScript& ctl, CallArgs&) { jscNew(ctl); }},
        {"jscThis", [](ZoJScript& ctl, CallArgs&) { jscThis(ctl); }},
    };
}

} // namespace zova::jsc

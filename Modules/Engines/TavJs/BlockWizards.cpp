// The block statement wizards: for, for-in, function, if/else, while and with. Each asks
// for the parts of its statement, writes the opening line, a placeholder line and the
// closing brace at the caret, and leaves the placeholder selected.
#include "BlockText.h"
#include "JscMembers.h"
#include "ZoJScript.h"
#include "frmJscFor.h"
#include "frmJscForIn.h"
#include "frmJscFunction.h"
#include "frmJscIfElse.h"
#include "frmJscWhile.h"
#include "frmJscWith.h"

namespace zova::jsc {

namespace {

// Writes the block whose opening line `opening` reads from the dialog, and selects its
// placeholder.
template <class Opening>
void writeBlock(ZoJScript& ctl, BlockKind kind, SupportedTags tag, Opening opening,
                bool withElse = false) {
    HostDocument doc(ctl.HtmlDocument());
    SavedSelText() = doc.SelText();
    const BlockWrite w = blockWrite(kind, SavedSelText(), opening(), ctl.Language(), withElse);
    if (!w.lead.empty())
        doc.setSelText(w.lead);
    doc.setSelText(w.opening);
    const int32_t placeholderStart = doc.SelStart();
    doc.setSelText(w.body);
    if (!w.elseBlock.empty())
        doc.setSelText(w.elseBlock);
    doc.setSelStart(placeholderStart);
    doc.setSelLength(w.placeholderLength);
    ctl.RaiseTagInsert(tag);
}

void jscFor(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscFor> dialog;
    if (!dialog.show())
        return;
    writeBlock(ctl, BlockKind::For, jscStFor, [&] {
        return forOpening(dialog->CIniExp->text(), dialog->CCondition->text(),
                          dialog->CUptExp->text());
    });
}

void jscForIn(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscForIn> dialog;
    if (!dialog.show())
        return;
    writeBlock(ctl, BlockKind::ForIn, jscStForIn,
               [&] { return forInOpening(dialog->CFor->text(), dialog->CIn->text()); });
}

void jscFunction(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscFunction> dialog;
    if (!dialog.show())
        return;
    writeBlock(ctl, BlockKind::Function, jscStFunction,
               [&] { return functionOpening(dialog->CName->text(), dialog->CParameters->text()); });
}

void jscIfElse(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscIfElse> dialog;
    if (!dialog.show())
        return;
    writeBlock(
        ctl, BlockKind::IfElse, jscStIfElse, [&] { return ifOpening(dialog->CIf->text()); },
        dialog->CElse->value() == forms::vbChecked);
}

void jscWhile(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscWhile> dialog;
    if (!dialog.show())
        return;
    writeBlock(ctl, BlockKind::While, jscStWhile,
               [&] { return whileOpening(dialog->CWhile->text()); });
}

void jscWith(ZoJScript& ctl) {
    ctl.SaveHtmlState();
    WizardCall<frmJscWith> dialog;
    if (!dialog.show())
        return;
    writeBlock(ctl, BlockKind::With, jscStWith, [&] { return withOpening(dialog->CWith->text()); });
}

} // namespace

JscFamily blockStatementWizards() {
    return {
        {"jscFor", [](ZoJScript& ctl, CallArgs&) { jscFor(ctl); }},
        {"jscForIn", [](ZoJScript& ctl, CallArgs&) { jscForIn(ctl); }},
        {"jscFunction", [](ZoJScript& ctl, CallArgs&) { jscFunction(ctl); }},
        {"jscIfElse", [](ZoJScript& ctl, CallArgs&) { jscIfElse(ctl); }},
        {"jscWhile", [](ZoJScript& ctl, CallArgs&) { jscWhile(ctl); }},
        {"jscWith", [](ZoJScript& ctl, CallArgs&) { jscWith(ctl); }},
    };
}

} // namespace zova::jsc

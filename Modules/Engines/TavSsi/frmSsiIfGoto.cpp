/*
 * Defines the conditional-goto dialog: a first operand, an operator combo and a second operand,
 * then an action combo and an action text. The design is a function-local static registered at
 * namespace scope. Change and click handlers enable each part only when the earlier ones hold
 * text. SetCmdOk, called at the end of each step, requires both operands, the operator and the
 * action. On Insert the action text becomes EActionText through ActionText, which is also told
 * whether the text box is enabled.
 */
#include "frmSsiIfGoto.h"

#include "DirectiveText.h"

namespace zova::ssi {

namespace {

using namespace forms;

const FormDesign& design() {
    // Everything after the first operand and its label starts disabled. The action list is marked
    // Sorted.
    static const FormDesign d{
        .name = "frmSsiIfGoto",
        .caption = u"SSI+ : If... Goto...",
        .width = 6015,
        .height = 2055,
        .controls = withButtons(
            {
                {make<Frame>, "Frame1", "", {120, 0, 5775, 1575}, u""},
                {make<Label>, "Label1", "Frame1", {120, 240, 5535, 255}, u"I&f: "},
                {make<TextBox>, "CCondition1", "Frame1", {120, 480, 2295, 315}},
                {make<ComboBox>,
                 "CFilter",
                 "Frame1",
                 {2520, 480, 855, 330},
                 u"",
                 {{u"Enabled", false},
                  {u"List", u"=="},
                  {u"List", u"!="},
                  {u"List", u"<"},
                  {u"List", u">"},
                  {u"List", u"!<"},
                  {u"List", u"!>"}}},
                {make<TextBox>,
                 "CCondition2",
                 "Frame1",
                 {3480, 480, 2175, 315},
                 u"",
                 {{u"Enabled", false}}},
                {make<Label>,
                 "Label2",
                 "Frame1",
                 {120, 855, 5535, 255},
                 u"&Then: ",
                 {{u"Enabled", false}}},
                {make<ComboBox>,
                 "CAction",
                 "Frame1",
                 {120, 1095, 2295, 330},
                 u"",
                 {{u"Enabled", false},
                  {u"Sorted", true},
                  {u"List", u"break"},
                  {u"List", u"error"},
                  {u"List", u"errorbreak"},
                  {u"List", u"goto"},
                  {u"List", u"print"},
                  {u"List", u"printbreak"}}},
                {make<TextBox>,
                 "CActionText",
                 "Frame1",
                 {2520, 1095, 3135, 315},
                 u"",
                 {{u"Enabled", false}}},
            },
            3600, 1680, false),
        .french = frenchCaptions({{"Label1", u"&Si: "}, {"Label2", u"Al&ors: "}}),
    };
    return d;
}

const FormRegistration registration(design());

} // namespace

frmSsiIfGoto::frmSsiIfGoto() : SsiDialog(design()) {
    // The action combo's change and click both lead to UpdateActionText, so typing an action and
    // picking one behave alike.
    CCondition1.wire().onChange = [this] { CCondition1_Change(); };
    CFilter.wire().onChange = [this] { CFilter_Change(); };
    CFilter.wire().onClick = [this] { CFilter_Click(); };
    CCondition2.wire().onChange = [this] { UpdateAction(); };
    CAction.wire().onChange = [this] { UpdateActionText(); };
    CAction.wire().onClick = [this] { UpdateActionText(); };
}

void frmSsiIfGoto::CCondition1_Change() {
    const bool on = !CCondition1->text().empty();
    CFilter->setEnabled(on);
    CCondition2->setEnabled(on);
    // UpdateAction re-checks the whole condition, so clearing the first operand also disables the
    // action row and Insert.
    UpdateAction();
}

void frmSsiIfGoto::CFilter_Change() {
    // An operator that is typed or cleared decides whether the second operand is open.
    CCondition2->setEnabled(!CFilter->text().empty());
    UpdateAction();
}

// Choosing an operator from the list leaves the action row as it was.
void frmSsiIfGoto::CFilter_Click() {
    CCondition2->setEnabled(!CFilter->text().empty());
    SetCmdOk();
}

void frmSsiIfGoto::SetCmdOk() {
    // The action text is not checked, so Insert goes through with it empty.
    cmdOk->setEnabled(!CCondition1->text().empty() && !CFilter->text().empty() &&
                      !CCondition2->text().empty() && !CAction->text().empty());
}

void frmSsiIfGoto::UpdateAction() {
    const bool on =
        !CCondition1->text().empty() && !CFilter->text().empty() && !CCondition2->text().empty();
    Label2->setEnabled(on);
    CAction->setEnabled(on);
    SetCmdOk();
}

void frmSsiIfGoto::UpdateActionText() {
    // ActionTakesText judges the action's text, typed or picked. When it rejects the text, the
    // text box is disabled but keeps its contents.
    CActionText->setEnabled(ActionTakesText(CAction->text()));
    SetCmdOk();
}

void frmSsiIfGoto::cmdOk_Click() {
    HitOk = true;
    // Passing the enabled state lets ActionText know whether the box's text is in use, even when
    // text remains in a box the chosen action disabled.
    EActionText = ActionText(CActionText->enabled(), CActionText->text());
    hide();
}

} // namespace zova::ssi

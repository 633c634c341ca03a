/*
 * Builds the seven configuration-directive dialog designs and the classes that run them: the
 * command-echo choice, five one-token text dialogs sharing one layout, and the on-error dialog.
 * Each design is a function-local static returned by reference, so the namespace-scope
 * registrations and each constructor use the same built design. The five text dialogs share
 * frmSsiConfigText, which enables Insert while the token box has text. Its subclass chooses
 * whether Insert ends the modal display by hiding or by an unload request. The on-error dialog
 * opens its text row only for tokens that OnErrTakesText accepts, and on Insert it builds SToken
 * through OnErrToken.
 */
#include "frmSsiConfig.h"

#include "DirectiveText.h"

namespace zova::ssi {

namespace {

using namespace forms;

const FormDesign& configEchoDesign() {
    // The combo lists ON and then OFF. Insert is enabled from the start, Form_Load picks index 0,
    // and no change handler is wired, so Insert never depends on the user touching the list.
    static const FormDesign d = oneBoxDialog({.name = "frmSsiConfigEcho",
                                              .caption = u"SSI+ : Config - CmdEcho",
                                              .width = 3105,
                                              .frameWidth = 2895,
                                              .frameCaption = u"&Token",
                                              .boxKind = make<ComboBox>,
                                              .box = "CToken",
                                              .boxWidth = 2655,
                                              .boxHeight = 330,
                                              .boxSettings = {{u"List", u"ON"}, {u"List", u"OFF"}},
                                              .buttonsLeft = 720,
                                              .insertEnabled = true});
    return d;
}

// The one layout of the five token dialogs.
FormDesign tokenDesign(std::string name, String caption, int32_t width) {
    // Only the name, caption and width vary between the five dialogs. The frame and box widths
    // stay at 3375 and 3132 whether the dialog is 3600 or 3615 wide, and insertEnabled is left at
    // its default.
    return oneBoxDialog({.name = std::move(name),
                         .caption = std::move(caption),
                         .width = width,
                         .frameWidth = 3375,
                         .frameCaption = u"&Token",
                         .boxKind = make<TextBox>,
                         .box = "CToken",
                         .boxWidth = 3132,
                         .buttonsLeft = 1200});
}

const FormDesign& errMsgDesign() {
    static const FormDesign d = tokenDesign("frmSsiConfigErrMsg", u"SSI+ : Config - ErrMsg", 3600);
    return d;
}
const FormDesign& postfixDesign() {
    static const FormDesign d =
        tokenDesign("frmSsiConfigPostfix", u"SSI+ : Config - CmdPostfix", 3600);
    return d;
}
const FormDesign& prefixDesign() {
    static const FormDesign d =
        tokenDesign("frmSsiConfigPrefix", u"SSI+ : Config - CmdPrefix", 3600);
    return d;
}
const FormDesign& sizeFmtDesign() {
    static const FormDesign d =
        tokenDesign("frmSsiConfigSizeFmt", u"SSI+ : Config - SizeFmt", 3615);
    return d;
}
const FormDesign& timeFmtDesign() {
    static const FormDesign d =
        tokenDesign("frmSsiConfigTimeFmt", u"SSI+ : Config - TimeFmt", 3600);
    return d;
}

// Spelled out control by control: besides the token list it has a label and a text box for the
// token's text. Both start disabled until enableText turns them on.
const FormDesign& onErrDesign() {
    static const FormDesign d{
        .name = "frmSsiConfigOnErr",
        .caption = u"SSI+ : Config - OnErr",
        .width = 3615,
        .height = 1830,
        .controls = withButtons(
            {
                {make<Frame>, "Frame1", "", {120, 0, 3375, 1335}, u"&Token"},
                {make<ComboBox>,
                 "CToken",
                 "Frame1",
                 {120, 240, 3135, 330},
                 u"",
                 {{u"List", u"goto"},
                  {u"List", u"print"},
                  {u"List", u"error"},
                  {u"List", u"break"},
                  {u"List", u"errorbreak"},
                  {u"List", u"printbreak"}}},
                {make<Label>,
                 "Label1",
                 "Frame1",
                 {120, 645, 3135, 255},
                 u"T&ext: ",
                 {{u"Enabled", false}}},
                {make<TextBox>,
                 "CText",
                 "Frame1",
                 {120, 880, 3135, 315},
                 u"",
                 {{u"Enabled", false}}},
            },
            1200, 1440, false),
        .french = frenchCaptions(),
    };
    return d;
}

// The registrations are built during namespace-scope initialisation. Each design function builds
// its static on first call, so registration does not depend on the order in which this file's
// statics are initialised.
const FormRegistration registrations[] = {
    FormRegistration(configEchoDesign()), FormRegistration(errMsgDesign()),
    FormRegistration(postfixDesign()),    FormRegistration(prefixDesign()),
    FormRegistration(sizeFmtDesign()),    FormRegistration(timeFmtDesign()),
    FormRegistration(onErrDesign()),
};

} // namespace

frmSsiConfigEcho::frmSsiConfigEcho() : SsiDialog(configEchoDesign()) {}

void frmSsiConfigEcho::Form_Load() {
    SsiDialog::Form_Load();
    // Starts on the first list entry, ON, so a value is chosen before the user touches the list.
    CToken->setListIndex(0);
}

void frmSsiConfigEcho::cmdOk_Click() {
    HitOk = true;
    // Only records HitOk and hides; the chosen token remains in CToken.
    hide();
}

frmSsiConfigText::frmSsiConfigText(const FormDesign& design, InsertEnds ends)
    : SsiDialog(design), ends_(ends) {
    // Only the change event is wired, because the token can change only through typing.
    CToken.wire().onChange = [this] { CToken_Change(); };
}

void frmSsiConfigText::CToken_Change() {
    cmdOk->setEnabled(!CToken->text().empty());
}

void frmSsiConfigText::cmdOk_Click() {
    HitOk = true;
    // ErrMsg, Prefix and TimeFmt pass UnloadRequest; Postfix and SizeFmt pass Hiding, as the
    // constructors below show.
    if (ends_ == InsertEnds::UnloadRequest)
        unload(); // refused while CanUnload is False: the dialog hides
    else
        hide();
}

frmSsiConfigErrMsg::frmSsiConfigErrMsg()
    : frmSsiConfigText(errMsgDesign(), InsertEnds::UnloadRequest) {}
frmSsiConfigPostfix::frmSsiConfigPostfix()
    : frmSsiConfigText(postfixDesign(), InsertEnds::Hiding) {}
frmSsiConfigPrefix::frmSsiConfigPrefix()
    : frmSsiConfigText(prefixDesign(), InsertEnds::UnloadRequest) {}
frmSsiConfigSizeFmt::frmSsiConfigSizeFmt()
    : frmSsiConfigText(sizeFmtDesign(), InsertEnds::Hiding) {}
frmSsiConfigTimeFmt::frmSsiConfigTimeFmt()
    : frmSsiConfigText(timeFmtDesign(), InsertEnds::UnloadRequest) {}

frmSsiConfigOnErr::frmSsiConfigOnErr() : SsiDialog(onErrDesign()) {
    // Click covers a pick from the list and Change covers typing; both keep Insert and the text
    // row in step with the token.
    CToken.wire().onClick = [this] { CToken_Click(); };
    CToken.wire().onChange = [this] { CToken_Change(); };
}

void frmSsiConfigOnErr::Form_Load() {
    SsiDialog::Form_Load();
    CToken->setListIndex(0);
}

void frmSsiConfigOnErr::enableText(bool on) {
    Label1->setEnabled(on);
    CText->setEnabled(on);
}

void frmSsiConfigOnErr::CToken_Click() {
    // listIndex is negative when nothing is picked. The chosen test guards the list() lookup, so a
    // negative index never reaches it.
    const bool chosen = CToken->listIndex() >= 0;
    cmdOk->setEnabled(chosen);
    enableText(chosen && OnErrTakesText(CToken->list(CToken->listIndex())));
}

void frmSsiConfigOnErr::CToken_Change() {
    cmdOk->setEnabled(!CToken->text().empty());
    // Tests the typed text, so a typed token that OnErrTakesText accepts opens the text row just
    // as a list pick would.
    enableText(OnErrTakesText(CToken->text()));
}

void frmSsiConfigOnErr::cmdOk_Click() {
    HitOk = true;
    // CText's text is passed even while the box is disabled; OnErrToken decides what goes into
    // SToken.
    SToken = OnErrToken(CToken->text(), CText->text());
    hide();
}

} // namespace zova::ssi

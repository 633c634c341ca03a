/*
 * Defines the e-mail directive dialog: a two-tab strip over two stacked panels. The general panel
 * holds host and address fields; the message panel holds optional fields. The design is a
 * function-local static registered at namespace scope, built with two helpers that add a disabled
 * setting on request. The change handlers form a chain: each of the four general fields opens the
 * next only when every earlier field has text, and each handler also recomputes the later steps
 * and Insert. Tab clicks swap which panel is visible, and Insert passes all eleven fields through
 * EmailAttributes into SEmail.
 */
#include "frmSsiEmail.h"

#include "DirectiveText.h"

namespace zova::ssi {

namespace {

using namespace forms;

// The general panel's control name, spelled as in the header's PicGeneral binding. It is the
// parent of Frame1 and Frame2.
constexpr char general[] = "PicG\u00E9n\u00E9ral";

// Builds a label design with no settings, unless it starts disabled; then its one setting is
// Enabled false.
ControlDesign label(std::string name, std::string frame, Twips place, String caption,
                    bool enabled = true) {
    std::vector<DesignSetting> s;
    if (!enabled)
        s.push_back({u"Enabled", false});
    return {make<Label>, std::move(name), std::move(frame), place, std::move(caption), s};
}

// more carries extra settings such as MultiLine. When the box starts disabled, the Enabled false
// entry is appended after them.
ControlDesign box(std::string name, std::string frame, Twips place, bool enabled = true,
                  std::vector<DesignSetting> more = {}) {
    if (!enabled)
        more.push_back({u"Enabled", false});
    return {make<TextBox>, std::move(name), std::move(frame), place, u"", std::move(more)};
}

const FormDesign& design() {
    // Both panels share one position and size, and PicMessage starts hidden. Of the general
    // fields, only CFromHost and its label start enabled.
    static const FormDesign d{
        .name = "frmSsiEmail",
        .caption = u"SSI+ : Email",
        .width = 7080,
        .height = 5550,
        .controls = withButtons(
            {
                {make<TabStrip>,
                 "TabStrip1",
                 "",
                 {120, 120, 6840, 4800},
                 u"",
                 {{u"Tab", u"General Informations"}, {u"Tab", u"Message"}}},
                {make<Frame>, general, "", {240, 480, 6600, 4320}, u""},
                {make<Frame>, "PicMessage", "", {240, 480, 6600, 4320}, u"", {{u"Visible", false}}},
                // The general panel.
                {make<Frame>, "Frame1", general, {120, 120, 6360, 1935}, u"Host"},
                label("LabelFromHost", "Frame1", {120, 240, 6120, 255}, u"&1. From: "),
                box("CFromHost", "Frame1", {120, 495, 6120, 315}),
                label("LabelToHost", "Frame1", {120, 960, 6120, 255}, u"&2. To: ", false),
                box("CToHost", "Frame1", {120, 1215, 6120, 315}, false),
                {make<Frame>, "Frame2", general, {120, 2175, 6360, 1935}, u"Address"},
                label("LabelFromAddress", "Frame2", {120, 240, 6120, 255}, u"&3. From: ", false),
                box("CFromAddress", "Frame2", {120, 495, 6120, 315}, false),
                label("LabelToAddress", "Frame2", {120, 960, 6120, 255}, u"&4. To: ", false),
                box("CToAddress", "Frame2", {120, 1215, 6120, 315}, false),
                // The message panel.
                label("LabelCC", "PicMessage", {120, 120, 6360, 255}, u"CC: "),
                box("CCC", "PicMessage", {120, 375, 6360, 315}),
                label("LabelSubject", "PicMessage", {120, 750, 6360, 255}, u"&Subject: "),
                box("CSubject", "PicMessage", {120, 1005, 6360, 315}),
                {make<Frame>, "Frame3", "PicMessage", {120, 1380, 6360, 1455}, u"&Message"},
                box("CMessage", "Frame3", {120, 240, 6120, 1095}, true,
                    {{u"MultiLine", true}, {u"ScrollBars", int16_t(2)}}),
                label("LabelID", "PicMessage", {120, 2895, 3120, 255}, u"I&D: "),
                box("CID", "PicMessage", {120, 3150, 3120, 315}),
                label("LabelSender", "PicMessage", {3360, 2895, 3120, 255}, u"S&ender: "),
                box("CSender", "PicMessage", {3360, 3150, 3120, 315}),
                label("LabelReplyTo", "PicMessage", {120, 3525, 3120, 255}, u"&Reply To:"),
                box("CReplyTo", "PicMessage", {120, 3780, 3120, 315}),
                label("LabelInReplyTo", "PicMessage", {3360, 3525, 3120, 255}, u"In Reply &To: "),
                box("CInReplyTo", "PicMessage", {3360, 3780, 3120, 315}),
            },
            4680, 5100, false),
        .french = frenchCaptions({
            {"TabStrip1", u"Informations G\u00E9n\u00E9rales", -1, 1},
            {"Frame1", u"H\u00F4te"},
            {"LabelFromHost", u"&1 De: "},
            {"LabelToHost", u"&2 A: "},
            {"Frame2", u"Adresse"},
            {"LabelFromAddress", u"&3 De: "},
            {"LabelToAddress", u"&4 A: "},
        }),
    };
    return d;
}

const FormRegistration registration(design());

} // namespace

frmSsiEmail::frmSsiEmail() : SsiDialog(design()) {
    // Each handler recomputes every later step of the chain, not just the next one. Clearing
    // CFromHost, for example, must also disable the address fields and Insert, although their own
    // text is unchanged.
    TabStrip1.wire().onClick = [this] { TabStrip1_Click(); };
    CFromHost.wire().onChange = [this] {
        UpdateToHost();
        UpdateFromAddress();
        UpdateToAddress();
        SetCmdOk();
    };
    CToHost.wire().onChange = [this] {
        UpdateFromAddress();
        UpdateToAddress();
        SetCmdOk();
    };
    CFromAddress.wire().onChange = [this] {
        UpdateToAddress();
        SetCmdOk();
    };
    // The last general field affects only Insert.
    CToAddress.wire().onChange = [this] { SetCmdOk(); };
}

void frmSsiEmail::Form_Load() {
    SsiDialog::Form_Load();
    // Puts the general panel in front when the form loads.
    bringToFront(true);
}

void frmSsiEmail::TabStrip1_Click() {
    const Tab* chosen = TabStrip1->selectedItem();
    // selectedItem can be null when no tab is chosen; the panels are left as they are.
    if (!chosen)
        return;
    // Tabs are numbered from 1: tab 1 brings the general panel forward and tab 2 the message
    // panel.
    if (chosen == &TabStrip1->tab(int32_t(1)))
        bringToFront(true);
    else if (chosen == &TabStrip1->tab(int32_t(2)))
        bringToFront(false);
}

void frmSsiEmail::bringToFront(bool generalPanel) {
    // The two visibilities are set opposite, so exactly one panel shows.
    PicGeneral->setVisible(generalPanel);
    PicMessage->setVisible(!generalPanel);
}

void frmSsiEmail::UpdateToHost() {
    const bool on = !CFromHost->text().empty();
    LabelToHost->setEnabled(on);
    CToHost->setEnabled(on);
}

void frmSsiEmail::UpdateFromAddress() {
    // Checks texts, not enabled states. A box disabled earlier in the chain still keeps its text,
    // and the test reads both host texts directly.
    const bool on = !CFromHost->text().empty() && !CToHost->text().empty();
    LabelFromAddress->setEnabled(on);
    CFromAddress->setEnabled(on);
}

void frmSsiEmail::UpdateToAddress() {
    const bool on =
        !CFromHost->text().empty() && !CToHost->text().empty() && !CFromAddress->text().empty();
    LabelToAddress->setEnabled(on);
    CToAddress->setEnabled(on);
}

void frmSsiEmail::SetCmdOk() {
    // Only the four general fields are required; the seven message-tab fields never block Insert.
    cmdOk->setEnabled(!CFromHost->text().empty() && !CToHost->text().empty() &&
                      !CFromAddress->text().empty() && !CToAddress->text().empty());
}

void frmSsiEmail::cmdOk_Click() {
    HitOk = true;
    // Every field is passed, empty or not and enabled or not; EmailAttributes builds the attribute
    // list from them.
    SEmail = EmailAttributes({.FromHost = CFromHost->text(),
                              .ToHost = CToHost->text(),
                              .FromAddress = CFromAddress->text(),
                              .ToAddress = CToAddress->text(),
                              .Message = CMessage->text(),
                              .Subject = CSubject->text(),
                              .Sender = CSender->text(),
                              .ReplyTo = CReplyTo->text(),
                              .CC = CCC->text(),
                              .InReplyTo = CInReplyTo->text(),
                              .ID = CID->text()});
    hide();
}

} // namespace zova::ssi

/*
 * Builds the URL dialog, which pairs a text box with a hosted link-builder object. Form_Load
 * passes the builder four settings from controlSettings(), as property puts by member id. The
 * folder button then asks the builder for a local or an external link, and its NewLinkCreated
 * event writes the produced URL into CUrl. Insert follows whether CUrl is filled, sets HitOk and
 * hides, while Cancel only hides. Unlike the other dialogs, it derives from WizardDialog and names
 * its accept button cmdInsert.
 */
#include "frmJscUrl.h"

#include "Modules/Common/ControlSettings.h"

namespace zova::nav {

using namespace forms;

namespace {

const FormDesign& frmJscUrlDesign() {
    // The lambda runs once and lets the hosted control, which navDialogDesign is not given, be
    // appended to the returned design's controls.
    static const FormDesign d = [] {
        FormDesign design =
            navDialogDesign({.name = "frmJscUrl",
                             .width = 5190,
                             .height = 2070,
                             .tabStrip = {120, 120, 4935, 1455},
                             .frame = {240, 480, 4695, 975},
                             .insert = {3000, 1680, 975, 315},
                             .cancel = {4080, 1680, 975, 315},
                             .insertName = "cmdInsert"},
                            {
                                {make<Label>, "Label1", "", {120, 240, 4455, 255}, u"#"},
                                {make<TextBox>, "CUrl", "", {120, 480, 3735, 315}},
                                {make<CommandButton>,
                                 "cmdUrl",
                                 "",
                                 {3960, 480, 615, 315},
                                 u"",
                                 {{u"Style", int16_t(1)}, {u"Picture", u"OpenFolder"}}},
                            });
        // On the form itself, invisible at run time.
        design.controls.push_back({make<HostedControl>,
                                   "ZoUrlBdr1",
                                   "",
                                   {0, 0, 0, 0},
                                   u"",
                                   {{u"ProgID", u"ZovaLinkmoorBuilder.ZoUrlBdr"}}});
        return design;
    }();
    return d;
}

const FormRegistration registration(frmJscUrlDesign());

// Wraps the value in a one-element Args and invokes the member as a property put. The value is
// moved into the Args, so callers pass it by value.
void put(const ObjectRef& control, int32_t id, Variant value) {
    Args args{std::move(value)};
    invokeId(control, id, MemberKind::PropertyPut, args);
}

} // namespace

frmJscUrl::frmJscUrl() : WizardDialog(frmJscUrlDesign()) {
    CUrl.wire().onChange = [this] { CUrl_Change(); };
    cmdUrl.wire().onClick = [this] { cmdUrl_Click(); };
    cmdInsert.wire().onClick = [this] { cmdInsert_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    ZoUrlBdr1.wire().onEvent = [this](const MemberInfo& event, Args& args) {
        // Events are told apart by member id. The size check keeps args[0] and args[1] in range
        // before they are passed on by reference.
        if (event.id == urlbdr::idNewLinkCreated && args.size() >= 2)
            ZoUrlBdr1_NewLinkCreated(args[0], args[1]);
    };
}

// The hosted link builder, created as the dialog loads, receives its settings first. This
// dialog keeps its designed font.
void frmJscUrl::Form_Load() {
    const ControlSettings& s = controlSettings();
    const ObjectRef builder = ZoUrlBdr1->object();
    // The four puts happen before the user can press the folder button, so the builder already
    // holds the anchor file, URL file, initial folder and language when a link is requested.
    put(builder, urlbdr::idAnchorFileName, s.AnchorFileName);
    put(builder, urlbdr::idUrlFileName, s.UrlFileName);
    put(builder, urlbdr::idInitDir, s.InitDir);
    put(builder, urlbdr::idLanguage, s.Language);
    CanUnload = false;
    // HitOk is cleared on every load, so an Insert from an earlier showing is not reported again.
    HitOk = false;
    setButtonCaptions(*this, "cmdInsert");
}

void frmJscUrl::CUrl_Change() {
    cmdInsert->setEnabled(!CUrl->text().empty());
}

void frmJscUrl::cmdUrl_Click() {
    const ControlSettings& s = controlSettings();
    // HtmlLocalLink chooses the call. The local form also sends the HTML base path and file name
    // ahead of the same three arguments, and both calls pass the current CUrl text last.
    if (s.HtmlLocalLink) {
        Args args{Variant(s.HtmlBasePath), Variant(s.HtmlFileName), Variant(true), Variant(false),
                  Variant(CUrl->text())};
        invokeId(ZoUrlBdr1->object(), urlbdr::idCreateLocalLink, MemberKind::Method, args);
    } else {
        Args args{Variant(true), Variant(false), Variant(CUrl->text())};
        invokeId(ZoUrlBdr1->object(), urlbdr::idCreateExternalLink, MemberKind::Method, args);
    }
    // The call's return value is not used; a produced link reaches CUrl only through
    // ZoUrlBdr1_NewLinkCreated.
    CUrl->setFocus();
}

void frmJscUrl::ZoUrlBdr1_NewLinkCreated(Variant& Url, Variant&) {
    // Only the URL is used, and the second event argument is ignored. cmdInsert is enabled only by
    // CUrl_Change.
    CUrl->setText(Url.toString());
}

void frmJscUrl::cmdInsert_Click() {
    HitOk = true;
    hide();
}

void frmJscUrl::cmdCancel_Click() {
    hide();
}

} // namespace zova::nav

// The link wizard as a whole, and its external page.
#include "frmWizUrlBuilder.h"

#include "AnchorList.h"
#include "RelativeLinks.h"
#include "UrlHistory.h"

#include "Modules/Common/ControlSettings.h"
#include "Platform/Automation/Dispatch.h"
#include "Platform/Outside/SharedTexts.h"

namespace zova::linkmoor {

const forms::FormDesign& frmWizUrlBuilderDesign();

namespace {

constexpr int32_t BrowseForProtocolId = 0x60030004;
// The open dialog of the browse button: long names, explorer style, the file and its path
// must exist, no read-only box.
constexpr int32_t browseFlags = 0x281804;
// The two schemes that ubBuildUrl and CFile_Change treat apart; every other scheme takes a host
// and a slash before the file.
constexpr char16_t schemeNone[] = u"";
constexpr char16_t schemeLocalhost[] = u"file://localhost/";

void setEnabled(std::initializer_list<forms::FormControl*> controls, bool on) {
    for (forms::FormControl* c : controls)
        c->setEnabled(on);
}

// Gives ":" plus the port, or nothing for an empty port: "8080" gives ":8080", "" gives "".
String portPart(const String& port) {
    return port.empty() ? String() : u":" + port;
}

} // namespace

// Handlers are wired before loading, since Form_Load asks ZoRfc1 for schemes and the answers
// arrive as NextProtocol events.
frmWizUrlBuilder::frmWizUrlBuilder() : WizardDialog(frmWizUrlBuilderDesign()) {
    wireExternalPage();
    wireInternalPage();
}

void frmWizUrlBuilder::wireExternalPage() {
    // Only a NextProtocol event with at least one argument is handled; its first argument is taken
    // as the scheme.
    ZoRfc1.wire().onEvent = [this](const MemberInfo& event, Args& args) {
        if (event.name == "NextProtocol" && !args.empty())
            ZoRfc1_NextProtocol(args[0].toString());
    };
    CResource.wire().onClick = [this] { CResource_Click(); };
    CHost.wire().onChange = [this] { CHost_Change(); };
    CPort.wire().onChange = [this] { CPort_Change(); };
    CPort.wire().onKeyPress = [this](int16_t& KeyAscii) { CPort_KeyPress(KeyAscii); };
    CFile.wire().onChange = [this] { CFile_Change(); };
    CAnchor.wire().onChange = [this] { CAnchor_Change(); };
    CAnchor.wire().onClick = [this] { CAnchor_Click(); };
    CUrl.wire().onChange = [this] { CUrl_Change(); };
    CUrl.wire().onClick = [this] { CUrl_Click(); };
    SSTab1.wire().onClick = [this](int16_t PreviousTab) { SSTab1_Click(PreviousTab); };
    cmdSelect.wire().onClick = [this] { cmdSelect_Click(); };
    cmdAnchor.wire().onClick = [this] { cmdAnchor_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
}

void frmWizUrlBuilder::Form_Load() {
    WizardDialog::Form_Load();
    // The header font is kept in headerFont_ so that Form_Unload can release it.
    SetHeaderFont(*FileView, headerFont_, true, 0, 0, 0);
    SetListViewExStyle(*FileView, LVS_EX_ONECLICKACTIVATE);
    SetListViewExStyle(*FileView, LVS_EX_TRACKSELECT);
    const ControlSettings& settings = controlSettings();
    // The history and the anchor list are loaded only when the settings name their files.
    if (!settings.UrlFileName.empty())
        LoadUrlHistory(*CUrl);
    if (!settings.AnchorFileName.empty())
        LoadAnchorList(*CAnchor, settings.AnchorFileName);
    CResource->clear();
    Args none;
    // The scheme list is cleared first, so each load refills it through ZoRfc1_NextProtocol. The
    // first entry is then selected.
    invokeId(ZoRfc1->object(), BrowseForProtocolId, MemberKind::Method, none);
    CResource->setListIndex(0);
}

void frmWizUrlBuilder::Form_Unload(int16_t&) {
    ReleaseHeaderFont(headerFont_);
}

void frmWizUrlBuilder::ZoRfc1_NextProtocol(const String& Protocol) {
    CResource->addItem(Protocol);
}

void frmWizUrlBuilder::CResource_Click() {
    ubBuildUrl();
}

void frmWizUrlBuilder::ubBuildUrl() {
    ValResource = CResource->list(CResource->listIndex());
    // The empty scheme leaves a bare path: host and port are disabled and cleared, so "a.htm" plus
    // the anchor stays as typed.
    if (ValResource == schemeNone) {
        setEnabled({&*CHost, &*Label1, &*CPort, &*Label2}, false);
        HLogin.clear();
        HHost.clear();
        HPort.clear();
        HFile = CFile->text();
    } else if (ValResource == schemeLocalhost) {
        CHost->setEnabled(false);
        Label1->setEnabled(false);
        CPort->setEnabled(true);
        Label2->setEnabled(true);
        HLogin = ValResource;
        HHost.clear();
        HPort = portPart(CPort->text());
        HFile = CFile->text();
    } else {
        setEnabled({&*CHost, &*Label1, &*CPort, &*Label2}, true);
        HLogin = ValResource;
        HHost = CHost->text();
        HPort = portPart(CPort->text());
        HFile = CFile->text().empty() ? String() : u"/" + CFile->text();
    }
    showUrl();
}

void frmWizUrlBuilder::showUrl() {
    CUrl->setText(HLogin + HHost + HPort + HFile + HAnchor);
}

void frmWizUrlBuilder::CHost_Change() {
    HHost = CHost->text();
    showUrl();
}

void frmWizUrlBuilder::CPort_Change() {
    HPort = portPart(CPort->text());
    showUrl();
}

// Control keys below 32, such as backspace, pass; any other non-digit is set to 0, so the port box
// keeps digits only.
void frmWizUrlBuilder::CPort_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9'))
        KeyAscii = 0;
}

void frmWizUrlBuilder::CFile_Change() {
    // Same file rule as ubBuildUrl, so typing a file keeps the shape the scheme set; the host is
    // cleared again for the two schemes without one.
    if (ValResource == schemeNone || ValResource == schemeLocalhost) {
        HHost.clear();
        HFile = CFile->text();
    } else {
        HFile = CFile->text().empty() ? String() : u"/" + CFile->text();
    }
    showUrl();
}

void frmWizUrlBuilder::ubSetAnchorPart() {
    // "#" is put only before a non-empty anchor: "top" gives "#top", "" gives nothing.
    HAnchor = CAnchor->text().empty() ? String() : u"#" + CAnchor->text();
    showUrl();
}

// On the external page (tab 0) Insert needs a URL; on the internal page (tab 1) the target must
// differ from the base in CFrom; other tabs leave the button as it is.
void frmWizUrlBuilder::ubCheckInsert() {
    switch (SSTab1->tab()) {
    case 0:
        cmdAnchor->setEnabled(!CUrl->text().empty());
        break;
    case 1:
        cmdAnchor->setEnabled(CFrom->text() != CTo->text());
        break;
    default:
        break;
    }
}

void frmWizUrlBuilder::SSTab1_Click(int16_t PreviousTab) {
    // PreviousTab names the page being left, so each test is for the page now shown. Leaving tab 0
    // also demands a non-empty CTo, which ubCheckInsert does not.
    if (PreviousTab == 0)
        cmdAnchor->setEnabled(!CTo->text().empty() && CTo->text() != CFrom->text());
    else if (PreviousTab == 1)
        cmdAnchor->setEnabled(!CUrl->text().empty());
}

// Maps settings.Filter to a dialog filter; 9 joins the SSI filter and the All filter with "|", so
// both are offered. Any value outside 1 to 14 gives an empty string, and cmdSelect_Click then
// keeps the dialog's own filter.
String frmWizUrlBuilder::filterText(int16_t filter) const {
    const outside::SharedTexts& t = outside::moduleSharedTexts();
    switch (filter) {
    case 1:
        return t.FilterAll();
    case 2:
        return t.FilterApplet();
    case 3:
        return t.FilterGlobal();
    case 4:
        return t.FilterHtml();
    case 5:
        return t.FilterJavaScript();
    case 6:
        return t.FilterMovie();
    case 7:
        return t.FilterPicture();
    case 8:
        return t.FilterSound();
    case 9:
        return t.FilterSsi() + u"|" + t.FilterAll();
    case 10:
        return t.FilterVBScript();
    case 11:
        return t.FilterVBScriptHelpFile();
    case 12:
        return t.FilterVBScriptLoadPicture();
    case 13:
        return t.FilterVBScriptTextFile();
    case 14:
        return t.FilterVrml();
    default:
        return {};
    }
}

void frmWizUrlBuilder::cmdSelect_Click() {
    try {
        const ControlSettings& settings = controlSettings();
        forms::CommonDialog& dialog = *CmDialog1;
        dialog.Flags = browseFlags;
        dialog.InitDir = settings.InitDir;
        if (String filter = filterText(settings.Filter); !filter.empty())
            dialog.Filter = filter;
        dialog.DialogTitle = outside::moduleSharedTexts().TitleOpenFile();
        dialog.FilterIndex = 1;
        // A cancelled dialog ends the click here, so the file typed before stays.
        dialog.CancelError = true;
        dialog.ShowOpen();
        // FileTitle is the chosen file's name without its folder, so only the name goes into
        // CFile.
        CFile->setText(dialog.FileTitle);
        CFile->setFocus();
    } catch (const AutomationError& e) {
        // The browse button gives up silently; after a cancel the focus still goes to the
        // file box.
        if (e.number() == forms::cdlCancel)
            CFile->setFocus();
    }
}

void frmWizUrlBuilder::cmdAnchor_Click() {
    // HitOk is set before hiding so the caller can tell Insert from Cancel, which hides without
    // touching it.
    HitOk = true;
    const ControlSettings& settings = controlSettings();
    // Only a URL from the external page is remembered.
    if (SSTab1->tab() == 0 && !settings.UrlFileName.empty())
        rememberUrl();
    if (!settings.AnchorFileName.empty())
        AddAnchor(*CAnchor, settings.AnchorFileName);
    hide();
}

// Skips empty URLs, those HasParentPath accepts and any already in the box, using the box's tag as
// the found flag. A new URL goes into the box first and then into the history.
void frmWizUrlBuilder::rememberUrl() {
    const String url = CUrl->text();
    if (url.empty() || HasParentPath(url))
        return;
    CUrl->setTag(u"");
    for (int32_t i = 0; i < CUrl->listCount(); ++i) {
        if (CUrl->list(i) == url) {
            CUrl->setTag(u"found");
            break;
        }
    }
    if (CUrl->tag() == u"found")
        return;
    CUrl->addItem(url);
    SaveUrlHistory(*CUrl);
}

void frmWizUrlBuilder::cmdCancel_Click() {
    hide();
}

} // namespace zova::linkmoor

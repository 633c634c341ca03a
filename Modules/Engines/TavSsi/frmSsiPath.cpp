#include "frmSsiPath.h"

#include "DirectiveText.h"
#include "LinkBuilder.h"
#include "ModSsi.h"

#include "Modules/Common/ControlSettings.h"

namespace zova::ssi {

namespace linkbuilder {
String& classOverride() {
    static String progId;
    return progId;
}
} // namespace linkbuilder

namespace {

using namespace forms;

ControlDesign linkBuilder() {
    return {make<HostedControl>,
            "ZoUrlBdr1",
            "",
            {0, 0, 510, 510},
            u"",
            {{u"ProgID", String(linkbuilder::ProgID)}, {u"Visible", false}}};
}

// The read-only path box and the file button beside it, in Frame3.
std::vector<ControlDesign> pathRow(std::string box, int32_t width, bool fileEnabled) {
    std::vector<DesignSetting> file{{u"Picture", u"OpenFolder"}};
    if (!fileEnabled)
        file.push_back({u"Enabled", false});
    return {
        {make<TextBox>, std::move(box), "Frame3", {120, 240, width, 315}, u"", {{u"Locked", true}}},
        {make<CommandButton>, "cmdFile", "Frame3", {width + 180, 240, 375, 315}, u"", file},
    };
}

std::vector<ControlDesign> concat(std::vector<ControlDesign> a, std::vector<ControlDesign> b) {
    for (auto& c : b)
        a.push_back(std::move(c));
    return a;
}

const FormDesign& execDesign() {
    static const FormDesign d{
        .name = "frmSsiExec",
        .caption = u"SSI+ : Exec",
        .width = 5760,
        .height = 2175,
        .controls = withButtons(
            concat(
                concat({linkBuilder(), {make<Frame>, "Frame3", "", {120, 0, 5520, 735}, u"&File"}},
                       pathRow("CCommand", 4800, true)),
                {
                    {make<OptionButton>,
                     "CCmd",
                     "",
                     {120, 840, 1095, 255},
                     u"CMD",
                     {{u"Value", true}}},
                    {make<OptionButton>, "CCgi", "", {120, 1140, 1095, 255}, u"CGI"},
                    {make<Frame>, "Frame4", "", {1320, 735, 4320, 855}, u"Arg&ument List"},
                    {make<TextBox>, "CArgList", "Frame4", {120, 360, 4080, 315}},
                }),
            3360, 1755, false),
        .french = frenchCaptions({{"Frame3", u"&Fichier"}, {"Frame4", u"Liste d'Arguments"}}),
    };
    return d;
}

FormDesign modeDesign(std::string name, String caption, std::string box, bool fileEnabled,
                      std::vector<FrenchCaption> french) {
    return {
        .name = std::move(name),
        .caption = std::move(caption),
        .width = 5880,
        .height = 1695,
        .controls = withButtons(
            concat(concat({linkBuilder(),
                           {make<Frame>, "Frame3", "", {120, 0, 5640, 735}, u"&Path and File"}},
                          pathRow(std::move(box), 4920, fileEnabled)),
                   {
                       {make<OptionButton>,
                        "COption",
                        "",
                        {120, 840, 1095, 255},
                        u"Direct",
                        {{u"Enabled", false}},
                        0},
                       {make<OptionButton>,
                        "COption",
                        "",
                        {1320, 840, 1095, 255},
                        u"Virtual",
                        {{u"Enabled", false}},
                        1},
                   }),
            3480, 1275, false),
        .french = frenchCaptions(std::move(french)),
    };
}

const FormDesign& fLastModDesign() {
    static const FormDesign d = modeDesign("frmSsiFLastMod", u"SSI+ : FLastMod", "CFLastMod", true,
                                           {{"Frame3", u"&Chemin d'acc\u00E8s"}});
    return d;
}
const FormDesign& fSizeDesign() {
    static const FormDesign d = modeDesign("frmSsiFSize", u"SSI+ : FSize", "CFSize", true,
                                           {{"Frame3", u"&Chemin d'acc\u00E8s"}});
    return d;
}
// The include dialog names its frame from its mode; its file button serves Direct only.
const FormDesign& includeDesign() {
    static const FormDesign d =
        modeDesign("frmSsiInclude", u"SSI+ : Include", "CInclude", false, {});
    return d;
}

const FormRegistration registrations[] = {
    FormRegistration(execDesign()),
    FormRegistration(fLastModDesign()),
    FormRegistration(fSizeDesign()),
    FormRegistration(includeDesign()),
};

} // namespace

SsiPathDialog::SsiPathDialog(const FormDesign& design, std::string_view pathBoxName)
    : SsiDialog(design), path_(this, pathBoxName) {
    if (!linkbuilder::classOverride().empty())
        ZoUrlBdr1.wire().design(u"ProgID", linkbuilder::classOverride());
    cmdFile.wire().onClick = [this] { cmdFile_Click(); };
    path_.wire().onChange = [this] { PathBox_Change(); };
    ZoUrlBdr1.wire().onEvent = [this](const MemberInfo& event, Args& args) {
        if (event.id == linkbuilder::idNewLinkCreated && args.size() >= 2)
            ZoUrlBdr1_NewLinkCreated(args[0], args[1]);
    };
}

void SsiPathDialog::Form_Initialize() {
    const ControlSettings& s = controlSettings();
    const ObjectRef builder = ZoUrlBdr1->object();
    auto put = [&](int32_t id, Variant value) {
        Args args{std::move(value)};
        invokeId(builder, id, MemberKind::PropertyPut, args);
    };
    put(linkbuilder::idLanguage, s.Language);
    put(linkbuilder::idAnchorFileName, s.AnchorFileName);
    put(linkbuilder::idUrlFileName, s.UrlFileName);
    put(linkbuilder::idInitDir, s.InitDir);
    put(linkbuilder::idFilter, linkbuilder::urlFtrSsi);
}

void SsiPathDialog::cmdFile_Click() {
    const ControlSettings& s = controlSettings();
    const ObjectRef builder = ZoUrlBdr1->object();
    if (s.HtmlLocalLink) {
        Args args{Variant(s.HtmlBasePath), Variant(s.HtmlFileName), Variant(true), Variant(false)};
        invokeId(builder, linkbuilder::idCreateLocalLink, MemberKind::Method, args);
    } else {
        Args args{Variant(true), Variant(false)};
        invokeId(builder, linkbuilder::idCreateExternalLink, MemberKind::Method, args);
    }
    path_->setFocus();
}

void SsiPathDialog::ZoUrlBdr1_NewLinkCreated(Variant& Url, Variant&) {
    path_->setText(Url.toString());
}

void SsiPathDialog::PathBox_Change() {
    cmdOk->setEnabled(!path_->text().empty());
}

frmSsiExec::frmSsiExec() : SsiPathDialog(execDesign(), "CCommand") {
    CCmd.wire().onClick = [this] { CCmd_Click(); };
    CCgi.wire().onClick = [this] { CCgi_Click(); };
}

void frmSsiExec::CCmd_Click() {
    if (CCmd->value()) {
        Frame4->setEnabled(true);
        CArgList->setEnabled(true);
    }
}

void frmSsiExec::CCgi_Click() {
    const bool cgi = CCgi->value();
    Frame4->setEnabled(!cgi);
    CArgList->setEnabled(!cgi);
}

void frmSsiExec::cmdOk_Click() {
    HitOk = true;
    SExec = ExecValue(CCommand->text(), CArgList->text(), CArgList->enabled());
    SExecFilter = ExecFilter(CCgi->value());
    hide();
}

SsiModeDialog::SsiModeDialog(const FormDesign& design, std::string_view pathBoxName,
                             String& modeString, String captionStem)
    : SsiPathDialog(design, pathBoxName), mode_(modeString), captionStem_(std::move(captionStem)) {}

void SsiModeDialog::Form_Load() {
    SsiPathDialog::Form_Load();
    const String mode = mode_;
    if (mode == u"Virtual") {
        setCaption(captionStem_ + u" Virtual");
        Valeur = u" virtual=";
        COption(1).setEnabled(true);
        COption(1).setValue(true);
        modeChosen(true);
    } else if (mode == u"Direct") {
        setCaption(captionStem_ + u" Direct");
        Valeur = u" file=";
        COption(0).setEnabled(true);
        COption(0).setValue(true);
        modeChosen(false);
    }
}

void SsiModeDialog::cmdOk_Click() {
    HitOk = true;
    mode_.clear();
    hide();
}

frmSsiFLastMod::frmSsiFLastMod()
    : SsiModeDialog(fLastModDesign(), "CFLastMod", modSsi().FLastModMode, u"SSI+ : FLastMod") {}

void frmSsiFLastMod::Form_Activate() {
    pathBox().setFocus();
    SsiModeDialog::Form_Activate();
}

frmSsiFSize::frmSsiFSize()
    : SsiModeDialog(fSizeDesign(), "CFSize", modSsi().FSizeMode, u"SSI+ : FSize") {}

void frmSsiFSize::Form_Activate() {
    pathBox().setFocus();
    SsiModeDialog::Form_Activate();
}

frmSsiInclude::frmSsiInclude()
    : SsiModeDialog(includeDesign(), "CInclude", modSsi().IncludeMode, u"SSI+ : Include") {}

void frmSsiInclude::modeChosen(bool isVirtual) {
    const int32_t language = dialogSettings().language;
    if (language == 1)
        Frame3->setCaption(u"&Chemin d'acc\u00E8s");
    else if (language == 2)
        Frame3->setCaption(isVirtual ? u"&Base Directory" : u"&Path / Filename");
    if (isVirtual) {
        // A virtual path is the server's, which no file of this machine gives: the author
        // types it.
        pathBox().setLocked(false);
    } else {
        cmdFile->setEnabled(true);
    }
}

} // namespace zova::ssi

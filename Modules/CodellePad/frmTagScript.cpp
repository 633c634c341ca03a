#include "frmTagScript.h"

#include "Catalogue/ScriptCatalogue.h"
#include "ModCodelle.h"
#include "ScriptPadSettings.h"

#include "Modules/Common/ControlSettings.h"
#include "Platform/Outside/SharedUtility.h"

#include <array>
#include <optional>

namespace zova::scrpad {

using namespace forms;

namespace {

const outside::ApplicationTitle title(outside::titles::ZoScript);

DesignSetting progId(const char16_t* id) {
    return {u"ProgID", id};
}

const FormDesign& design() {
    static const FormDesign d{
        .name = "frmTagScript",
        .caption = u"Zova Codelle Pad",
        .width = 10920,
        .height = 7575,
        .controls =
            {
                {make<TabStrip>,
                 "TabStrip1",
                 "",
                 {120, 120, 10695, 6975},
                 u"",
                 {{u"Tab", u"Netscape ** Internet Explorer"}}},
                {make<Frame>, "Frame1", "", {240, 480, 10455, 6495}},
                {make<Frame>, "Frame2", "Frame1", {120, 140, 3975, 675}, u"&Language"},
                {make<ComboBox>,
                 "CLanguage",
                 "Frame2",
                 {120, 240, 3735, 330},
                 u"",
                 {{u"Style", int16_t(2)},
                  {u"Sorted", true},
                  {u"List", u"JavaScript"},
                  {u"List", u"JavaScript1.1"},
                  {u"List", u"JavaScript1.2"},
                  {u"List", u"JScript"},
                  {u"List", u"VBScript"}}},
                {make<Frame>, "Frame3", "Frame1", {4200, 140, 6135, 675}, u"&Source"},
                {make<TextBox>, "CSrc", "Frame3", {120, 240, 5175, 315}},
                {make<CommandButton>,
                 "cmdSrc",
                 "Frame3",
                 {5400, 240, 615, 315},
                 u"",
                 {{u"Picture", u"OpenFolder"}}},
                {make<Frame>, "Frame6", "Frame1", {120, 840, 3975, 675}, u"&For"},
                {make<TextBox>, "CFor", "Frame6", {120, 240, 3735, 315}},
                {make<Frame>,
                 "Frame7",
                 "Frame1",
                 {4200, 840, 3255, 675},
                 u"E&vent",
                 {{u"Enabled", false}}},
                {make<ComboBox>,
                 "CEvent",
                 "Frame7",
                 {120, 240, 3015, 315},
                 u"",
                 {{u"Style", int16_t(0)}, {u"Sorted", true}}},
                {make<Frame>, "Frame8", "Frame1", {7560, 840, 2775, 705}, u"Run At"},
                {make<OptionButton>, "CRunAt", "Frame8", {120, 240, 1335, 255}, u"S&erver", {}, 0},
                {make<OptionButton>,
                 "CRunAt",
                 "Frame8",
                 {1440, 240, 1215, 255},
                 u"Clie&nt",
                 {{u"Value", true}},
                 1},
                {make<Frame>,
                 "Frame4",
                 "Frame1",
                 {120, 1560, 3975, 4815},
                 u"Objects and Functions"},
                {make<TreeView>,
                 "ScriptView",
                 "Frame4",
                 {120, 240, 3735, 4455},
                 u"",
                 {{u"ImageList", u"ScriptImages"}}},
                {make<HostedControl>,
                 "ZoNetNav1",
                 "Frame4",
                 {},
                 u"",
                 {progId(u"ZovaNetNav.ZoNetNav"), {u"Visible", false}}},
                {make<HostedControl>,
                 "ZoHom1",
                 "Frame4",
                 {},
                 u"",
                 {progId(u"ZovaHom.ZoHom"), {u"Visible", false}}},
                {make<HostedControl>,
                 "ZoVbs1",
                 "Frame4",
                 {},
                 u"",
                 {progId(u"ZovaVbs.ZoVbs"),
                  {u"Visible", false},
                  {u"RegistryKey", u"Tavrin"},
                  {u"RegistrySubkey", u"UrlManager"},
                  {u"RegistrySetting", u"UrlCount"}}},
                {make<HostedControl>,
                 "ZoJScript1",
                 "Frame4",
                 {},
                 u"",
                 {progId(u"ZovaJScript.ZoJScript"), {u"Visible", false}}},
                {make<HostedControl>,
                 "ZoAsp1",
                 "Frame4",
                 {},
                 u"",
                 {progId(u"ZovaAsp.ZoAsp"),
                  {u"Visible", false},
                  {u"RegistryKey", u"Tavrin"},
                  {u"RegistrySubkey", u"UrlManager"},
                  {u"RegistrySetting", u"UrlCount"}}},
                {make<Frame>, "Frame5", "Frame1", {4200, 1560, 6135, 4815}, u"Script"},
                {make<TextBox>,
                 "ScriptText",
                 "Frame5",
                 {120, 240, 5895, 4455},
                 u"",
                 {{u"MultiLine", true}, {u"ScrollBars", int16_t(3)}, {u"HideSelection", false}}},
                {make<CommandButton>, "CmdSave", "", {7200, 7200, 1095, 300}, u"S&ave"},
                {make<CommandButton>,
                 "cmdOk",
                 "",
                 {8520, 7200, 1095, 300},
                 u"&Insert",
                 {{u"Enabled", false}}},
                {make<CommandButton>, "cmdCancel", "", {9720, 7200, 1095, 300}, u"&Cancel"},
                {make<HostedControl>,
                 "ZoRfc1",
                 "",
                 {},
                 u"",
                 {progId(u"ZovaRfc.ZoRfc"), {u"Visible", false}}},
                {make<HostedControl>,
                 "ZoUrlBdr1",
                 "",
                 {},
                 u"",
                 {progId(u"ZovaLinkmoorBuilder.ZoUrlBdr"), {u"Visible", false}}},
                {make<CommonDialog>, "CmDialog1", "", {}},
                {make<ImageList>,
                 "ScriptImages",
                 "",
                 {},
                 u"",
                 {{u"ListImage", u"Script"},
                  {u"ListImage", u"ScriptObject"},
                  {u"ListImage", u"ScriptProperty"},
                  {u"ListImage", u"ScriptMethod"}}},
            },
        .french =
            {
                {"cmdCancel", u"&Annuler"},
                {"cmdOk", u"&Insérer"},
                {"Frame2", u"&Langage"},
                {"Frame6", u"&Pour l'objet"},
                {"Frame7", u"E&vénement"},
                {"Frame8", u"Script Pour"},
                {"Frame4", u"Objets et Fonctions"},
                {"CRunAt", u"S&erveur", 0},
                {"CmdSave", u"En&registrer"},
            },
    };
    return d;
}

const FormRegistration registration(design());

constexpr int32_t idBrowseForScriptEvent = 0x6003003E;
constexpr int32_t idCharCodeToHtmlChar = 0x6003004A;
constexpr int32_t idHomLanguageFamily = 0x680300A7;

// One value of ControlSettings and the member identifier that each hosted control takes
// it under (none: not passed), in the order ZoAsp1, ZoHom1, ZoJScript1, ZoVbs1, ZoNetNav1,
// ZoUrlBdr1.
struct PassedSetting {
    Variant (*value)(const ControlSettings&);
    std::array<std::optional<int32_t>, 6> ids;
};

template <auto Field> Variant fieldValue(const ControlSettings& s) {
    return Variant(s.*Field);
}

const std::array<PassedSetting, 10>& passedSettings() {
    using S = ControlSettings;
    using std::nullopt;
    static const std::array<PassedSetting, 10> table{{
        {fieldValue<&S::Language>,
         {0x68030025, 0x68030006, 0x680300AB, 0x680300C9, 0x68030007, 0x68030012}},
        {fieldValue<&S::AnchorFileName>,
         {0x68030021, 0x68030002, nullopt, 0x680300C5, 0x68030003, 0x68030010}},
        {fieldValue<&S::UrlFileName>,
         {0x68030020, 0x68030001, nullopt, 0x680300C4, 0x68030002, 0x68030011}},
        {fieldValue<&S::InitDir>,
         {0x6803001F, 0x68030000, nullopt, 0x680300C3, 0x68030001, 0x6803000F}},
        {fieldValue<&S::HtmlLocalLink>,
         {0x68030022, 0x68030003, nullopt, 0x680300C6, 0x68030004, nullopt}},
        {fieldValue<&S::HtmlBasePath>,
         {0x68030024, 0x68030005, nullopt, 0x680300C8, 0x68030006, nullopt}},
        {fieldValue<&S::HtmlFileName>,
         {0x68030023, 0x68030004, nullopt, 0x680300C7, 0x68030005, nullopt}},
        {fieldValue<&S::RegistryKey>,
         {0x68030028, 0x68030009, nullopt, 0x680300CC, 0x6803000A, 0x6803001D}},
        {fieldValue<&S::RegistrySubkey>,
         {0x68030027, 0x68030008, nullopt, 0x680300CB, 0x68030009, 0x6803001C}},
        {fieldValue<&S::RegistrySetting>,
         {0x68030026, 0x68030007, nullopt, 0x680300CA, 0x68030008, 0x6803001B}},
    }};
    return table;
}

// HtmlDocument := ScriptText, by reference, right after Language (ZoUrlBdr1 takes none).
constexpr std::array<std::optional<int32_t>, 6> documentIds{0x68030029, 0x6803000A, 0x680300AC,
                                                            0x680300CD, 0x6803000B, std::nullopt};

void put(const HostedControl& control, int32_t id, MemberKind kind, Variant value) {
    Args args{std::move(value)};
    invokeId(control.object(), id, kind, args);
}

// Runs one step of a handler whose failures are ignored.
template <class F> void ignoringFailure(F&& step) {
    try {
        step();
    } catch (const AutomationError&) {
    }
}

bool scriptTagMode() {
    return scriptPadSettings().ScriptTagMode;
}

} // namespace

frmTagScript::frmTagScript() : WizardDialog(design()) {
    CLanguage.wire().onClick = [this] { CLanguage_Click(); };
    CLanguage.wire().onChange = [this] { UpdateControls(); };
    CFor.wire().onChange = [this] { CFor_Change(); };
    ScriptText.wire().onChange = [this] { ScriptText_Change(); };
    ScriptText.wire().onGotFocus = [this] { ScriptText_GotFocus(); };
    ScriptText.wire().onKeyPress = [this](int16_t& k) { ScriptText_KeyPress(k); };
    ScriptView.wire().onExpand = [this](Node& n) { ScriptView_Expand(n); };
    ScriptView.wire().onCollapse = [this](Node& n) { ScriptView_Expand(n); };
    ScriptView.wire().onNodeClick = [this](Node& n) { ScriptView_NodeClick(n); };
    ScriptView.wire().onMouseDown = [this](int16_t b, int16_t s, double x, double y) {
        ScriptView_MouseDown(b, s, x, y);
    };
    ScriptView.wire().onDblClick = [this] { ScriptView_DblClick(); };
    cmdOk.wire().onClick = [this] { cmdOk_Click(); };
    cmdCancel.wire().onClick = [this] { cmdCancel_Click(); };
    ZoRfc1.wire().onEvent = [this](const MemberInfo& event, Args& args) {
        if (event.name == "NextScriptEvent" && !args.empty())
            ZoRfc1_NextScriptEvent(args[0].toString());
    };
    CSrc.wire().onChange = [this] { CSrc_Change(); };
    cmdSrc.wire().onClick = [this] { cmdSrc_Click(); };
    CmdSave.wire().onClick = [this] { CmdSave_Click(); };
    ZoUrlBdr1.wire().onEvent = [this](const MemberInfo& event, Args& args) {
        if (event.name == "NewLinkCreated" && !args.empty())
            ZoUrlBdr1_NewLinkCreated(args[0].toString());
        else if (event.name == "FileSaved" && !args.empty())
            ZoUrlBdr1_FileSaved(args[0].toString());
    };
}

void frmTagScript::Form_Initialize() {
    PassSettings();
}

// Touching the first hosted control loads the dialog; the settings go over afterwards,
// each value copied by its receiver.
void frmTagScript::PassSettings() {
    const HostedControl* receivers[] = {&*ZoAsp1, &*ZoHom1,    &*ZoJScript1,
                                        &*ZoVbs1, &*ZoNetNav1, &*ZoUrlBdr1};
    const ControlSettings& settings = controlSettings();
    for (size_t c = 0; c < std::size(receivers); ++c) {
        const auto& table = passedSettings();
        for (size_t row = 0; row < table.size(); ++row) {
            if (auto id = table[row].ids[c])
                put(*receivers[c], *id, MemberKind::PropertyPut, table[row].value(settings));
            if (row == 0 && documentIds[c])
                put(*receivers[c], *documentIds[c], MemberKind::PropertyPutRef,
                    Variant(ObjectRef(ScriptText.wire().document())));
        }
    }
}

void frmTagScript::Form_Load() {
    CanUnload = false;
    HitOk = false;
    const DialogSettings settings = dialogSettings();
    applyDialogFont(*this, settings.fontName);
    CEvent->clear();
    Args none;
    invokeId(ZoRfc1->object(), idBrowseForScriptEvent, MemberKind::Method, none);
    if (settings.language == 1)
        applyFrenchCaptions();
    if (!scriptTagMode()) {
        Frame3->setEnabled(false);
        Frame6->setEnabled(false);
        Frame7->setEnabled(false);
        Frame8->setEnabled(false);
    }
    AddHtmlObjectNodes(*ScriptView);
    if (scriptTagMode())
        AddAspNodes(*ScriptView);
    CLanguage->setListIndex(0);
}

void frmTagScript::UpdateControls() {
    const bool noSource = CSrc->text().empty();
    Frame4->setEnabled(noSource);
    Frame5->setEnabled(noSource);
    cmdOk->setEnabled(!noSource || !ScriptText->text().empty());
    CmdSave->setEnabled(!ScriptText->text().empty() && scriptTagMode());
}

void frmTagScript::CLanguage_Click() {
    String language;
    ignoringFailure([&] { language = CLanguage->text(); });
    auto remove = [this](const char16_t* key) {
        ignoringFailure([&] { ScriptView->remove(Variant(String(key))); });
    };
    int32_t family = 1;
    if (language == u"VBScript") {
        remove(u"VBScript");
        ignoringFailure([&] { AddVBScriptNodes(*ScriptView); });
        family = 2;
    } else if (language == u"JavaScript1.2") {
        remove(u"JScript");
        remove(u"Netscape");
        ignoringFailure([&] { AddNetscapeNodes(*ScriptView); });
        ignoringFailure([&] { AddJScriptNodes(*ScriptView); });
    } else {
        remove(u"JScript");
        remove(u"Netscape");
        ignoringFailure([&] { AddJScriptNodes(*ScriptView); });
    }
    ignoringFailure(
        [&] { put(*ZoHom1, idHomLanguageFamily, MemberKind::PropertyPut, Variant(family)); });
    ignoringFailure([&] { UpdateControls(); });
}

void frmTagScript::CFor_Change() {
    Frame7->setEnabled(!CFor->text().empty());
}

void frmTagScript::ScriptText_Change() {
    const bool empty = ScriptText->text().empty();
    Frame2->setEnabled(empty);
    const bool fields = empty && scriptTagMode();
    Frame3->setEnabled(fields);
    Frame6->setEnabled(fields);
    Frame7->setEnabled(fields);
    Frame8->setEnabled(fields);
    UpdateControls();
}

void frmTagScript::ScriptText_GotFocus() {
    Screen::setMousePointer(vbDefault);
}

// The accented letters and signs of the code page go in as character references.
void frmTagScript::ScriptText_KeyPress(int16_t& KeyAscii) {
    const int k = KeyAscii;
    const bool reference = (k >= 162 && k <= 167) || k == 169 || k == 170 || k == 174 ||
                           (k >= 176 && k <= 186) || (k >= 188 && k <= 207) ||
                           (k >= 209 && k <= 214) || (k >= 216 && k <= 221) ||
                           (k >= 224 && k <= 239) || (k >= 241 && k <= 246) ||
                           (k >= 248 && k <= 252) || k == 254 || k == 255;
    if (reference) {
        InsertHtmlChar(*ScriptText, KeyAscii);
        KeyAscii = 0;
    }
}

String frmTagScript::HtmlCharFor(int16_t code) {
    Args args{Variant(code)};
    return invokeId(ZoRfc1->object(), idCharCodeToHtmlChar, MemberKind::Method, args).toString();
}

void frmTagScript::ScriptView_Expand(Node& node) {
    if (!node.selected())
        node.setSelected(true);
}

void frmTagScript::ScriptView_NodeClick(Node& node) {
    ignoringFailure([&] { node.setSelected(true); });
}

void frmTagScript::ScriptView_MouseDown(int16_t, int16_t, double x, double y) {
    ignoringFailure([&] {
        if (Node* node = ScriptView->hitTest(x, y))
            node->setSelected(true);
    });
}

void frmTagScript::ScriptView_DblClick() {
    ignoringFailure([&] {
        Node* node = ScriptView->selectedItem();
        if (!node || ScriptView->roots().empty() || node == ScriptView->roots().front() ||
            node->tag().empty())
            return;
        DispatchScriptTag(Variant(node->tag()).toLong());
    });
}

void frmTagScript::cmdOk_Click() {
    HitOk = true;
    if (!scriptTagMode()) {
        RetrieveData = ScriptText->text();
        hide();
        return;
    }
    const auto& utility = outside::moduleSharedUtility();
    String block = u"<script";
    block += u" language=" + utility.QuoteValue(CLanguage->text());
    if (!CSrc->text().empty())
        block += u" src=" + utility.QuoteValue(CSrc->text());
    if (!CFor->text().empty()) {
        block += u" for=" + utility.QuoteValue(CFor->text());
        if (!CEvent->text().empty())
            block += u" event=" + utility.QuoteValue(CEvent->text());
    }
    if (CRunAt(0).value())
        block += u" runat=server";
    block += u">\r\n";
    const int32_t language = controlSettings().Language;
    if (language == 1)
        block += u"<!-- Cache le script aux navigateurs Html 2.0";
    else if (language == 2)
        block += u"<!-- Hide the script for Html 2.0 browsers";
    block += u"\r\n";
    if (!ScriptText->text().empty())
        block += ScriptText->text() + u"\r\n";
    RetrieveData = std::move(block);
    hide();
}

void frmTagScript::cmdCancel_Click() {
    hide();
}

void frmTagScript::ZoRfc1_NextScriptEvent(const String& ScriptEvent) {
    CEvent->addItem(ScriptEvent);
}

} // namespace zova::scrpad

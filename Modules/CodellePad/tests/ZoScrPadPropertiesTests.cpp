// The script pad's properties: defaults, the property bag, change reports, the shared
// font name, the fixed size and the end of a control.
#include "Modules/CodellePad/ScrPadProperties.h"
#include "Modules/CodellePad/ScriptPadSettings.h"
#include "Modules/CodellePad/ZoScrPad.h"
#include "Modules/CodellePad/frmTagScript.h"
#include "Modules/Common/tests/ControlTestSupport.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace zova;
using namespace zova::scrpad;
using zova::testing::RecordingBag;
using zova::testing::RecordingSite;

namespace {

// The site is attached at construction, but initProperties is not called, so each test chooses
// between initProperties and readProperties.
struct Pad {
    std::shared_ptr<RecordingSite> site = std::make_shared<RecordingSite>();
    std::shared_ptr<ZoScrPad> pad = std::make_shared<ZoScrPad>();
    Pad() { pad->setSite(site); }

    // Properties are reached by looking up the member id for the name and invoking it as a
    // property get.
    Variant get(StringView name) {
        Args args;
        return pad->invoke(pad->memberId(name), MemberKind::PropertyGet, args);
    }
    void put(StringView name, Variant value) {
        Args args{std::move(value)};
        // Object values, such as a document, go through PropertyPutRef; every other value goes
        // through PropertyPut.
        const auto kind = args[0].isObject() ? MemberKind::PropertyPutRef : MemberKind::PropertyPut;
        pad->invoke(pad->memberId(name), kind, args);
    }
};

// Every property but HtmlDocument, with a value that differs from its default.
const std::vector<std::pair<String, Variant>> kChangedValues = {
    {u"RegistryKey", u"App"},  {u"RegistrySubkey", u"Sect"},  {u"RegistrySetting", u"Key"},
    {u"Language", int32_t(1)}, {u"HtmlBasePath", u"C:\\w"},   {u"HtmlFileName", u"a.htm"},
    {u"HtmlLocalLink", true},  {u"AnchorFileName", u"a.txt"}, {u"UrlFileName", u"u.ini"},
    {u"InitDir", u"C:\\"},     {u"FontName", u"Arial"},       {u"SaveFormat", int32_t(3)},
};

// readProperties asks the bag for the keys in this order, starting with FontName.
const std::vector<std::string> kReadOrder = {
    "FontName",     "HtmlDocument",   "Language",       "SaveFormat",  "HtmlBasePath",
    "HtmlFileName", "HtmlLocalLink",  "AnchorFileName", "UrlFileName", "InitDir",
    "RegistryKey",  "RegistrySubkey", "RegistrySetting"};

// writeProperties offers the keys in this order, starting with HtmlDocument rather than FontName.
const std::vector<std::string> kWriteOrder = {
    "HtmlDocument", "FontName",       "Language",       "SaveFormat",  "HtmlBasePath",
    "HtmlFileName", "HtmlLocalLink",  "AnchorFileName", "UrlFileName", "InitDir",
    "RegistryKey",  "RegistrySubkey", "RegistrySetting"};

// The defaults are checked twice: on the instance and in the calling thread's controlSettings.
// Initialising them must not send any change report to the site.
void expectDefaults(Pad& p, const String& font) {
    EXPECT_EQ(p.get(u"Language"), Variant(int32_t(2)));
    EXPECT_EQ(p.get(u"SaveFormat"), Variant(int32_t(1)));
    EXPECT_EQ(p.get(u"HtmlLocalLink"), Variant(false));
    EXPECT_EQ(p.get(u"FontName"), Variant(font));
    EXPECT_EQ(p.get(u"HtmlDocument").toObject(), nullptr);
    for (auto name : {u"RegistryKey", u"RegistrySubkey", u"RegistrySetting", u"HtmlBasePath",
                      u"HtmlFileName", u"AnchorFileName", u"UrlFileName", u"InitDir"})
        EXPECT_EQ(p.get(name), Variant(String())) << toUtf8(name);
    const auto& s = controlSettings();
    EXPECT_EQ(s.Language, 2);
    EXPECT_EQ(s.SaveFormat, 1);
    EXPECT_EQ(s.FontName, font);
    EXPECT_FALSE(s.HtmlLocalLink);
    EXPECT_EQ(s.HtmlBasePath, u"");
    EXPECT_EQ(s.InitDir, u"");
    EXPECT_TRUE(p.site->changes.empty());
}

} // namespace

TEST(ZoScrPadProperties, InitPropertiesSetsTheDefaultsWithoutReports) {
    // The shared settings are reset and given a leftover HtmlBasePath, so the check shows that
    // initProperties overwrites them too.
    controlSettings() = {};
    controlSettings().HtmlBasePath = u"left over";
    Pad p;
    // The default FontName is the site's ambient font at the moment of initialisation.
    p.site->font = u"Tahoma";
    p.pad->initProperties();
    expectDefaults(p, u"Tahoma");
}

TEST(ZoScrPadProperties, ReadPropertiesReadsEveryKeyInOrderWithDefaults) {
    Pad p;
    p.site->font = u"Verdana";
    RecordingBag empty;
    // An empty bag still has every key asked for, and each missing key falls back to its default.
    p.pad->readProperties(empty);
    EXPECT_EQ(empty.reads, kReadOrder);
    expectDefaults(p, u"Verdana");

    RecordingBag bag;
    bag.set(u"Language", String(u"1")); // as loaded from text: converted to 32 bits
    // The key is stored under a lowercase name, yet it is still read for InitDir.
    bag.set(u"initdir", String(u"C:\\x"));
    bag.set(u"HtmlLocalLink", true);
    bag.set(u"FontName", String(u"Courier"));
    Pad q;
    q.pad->readProperties(bag);
    EXPECT_EQ(q.get(u"Language"), Variant(int32_t(1)));
    EXPECT_EQ(controlSettings().Language, 1);
    EXPECT_EQ(q.get(u"InitDir"), Variant(u"C:\\x"));
    EXPECT_EQ(controlSettings().InitDir, u"C:\\x");
    EXPECT_EQ(q.get(u"HtmlLocalLink"), Variant(true));
    EXPECT_EQ(q.get(u"FontName"), Variant(u"Courier"));
    EXPECT_EQ(q.get(u"SaveFormat"), Variant(int32_t(1)));
    // Loading from a bag sends no change reports.
    EXPECT_TRUE(q.site->changes.empty());
}

TEST(ZoScrPadProperties, ReadPropertiesStopsAtAValueThatDoesNotConvert) {
    Pad p;
    p.pad->initProperties();
    RecordingBag bag;
    // "French" cannot be converted to a number, so reading fails at Language.
    bag.set(u"Language", String(u"French"));
    bag.set(u"FontName", String(u"Courier"));
    try {
        p.pad->readProperties(bag);
        FAIL() << "expected a type mismatch";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    // Reading stops at the failing key, but FontName was read earlier and is already in the shared
    // settings.
    EXPECT_EQ(bag.reads, (std::vector<std::string>{"FontName", "HtmlDocument", "Language"}));
    EXPECT_EQ(controlSettings().FontName, u"Courier");
}

TEST(ZoScrPadProperties, WritePropertiesStoresOnlyWhatDiffersFromItsDefault) {
    Pad p;
    p.pad->initProperties();
    RecordingBag fresh;
    // Every key is offered to the bag, yet none is stored because all of them hold their defaults.
    p.pad->writeProperties(fresh);
    EXPECT_EQ(fresh.writes, kWriteOrder);
    EXPECT_TRUE(fresh.entries().empty());

    // A font name equal to the ambient font at the time of saving is not stored.
    p.put(u"FontName", u"Arial");
    // The ambient font changes after the put, and the stored font is compared with it when saving.
    p.site->font = u"Arial";
    p.put(u"Language", int32_t(1));
    p.put(u"HtmlDocument", std::make_shared<forms::TextDocument>());
    RecordingBag bag;
    p.pad->writeProperties(bag);
    // Only Language is stored: FontName equals the ambient font, and the bound document is not
    // stored at all.
    ASSERT_EQ(bag.entries().size(), 1u);
    EXPECT_EQ(bag.entries()[0].first, u"Language");
    EXPECT_EQ(bag.entries()[0].second, Variant(int32_t(1)));

    // Saved and loaded again: the instance and ControlSettings hold the value.
    Pad q;
    q.pad->readProperties(bag);
    EXPECT_EQ(q.get(u"Language"), Variant(int32_t(1)));
    EXPECT_EQ(controlSettings().Language, 1);
}

// Each write must be readable back, must send exactly one change report, and the report must carry
// the name and the id from scrPadProperties.
TEST(ZoScrPadProperties, EveryWriteStoresCopiesAndReportsUnderItsName) {
    Pad p;
    p.pad->initProperties();
    const auto& table = scrPadProperties();
    for (const auto& [name, value] : kChangedValues) {
        p.site->changes.clear();
        p.put(name, value);
        EXPECT_EQ(p.get(name), value) << toUtf8(name);
        ASSERT_EQ(p.site->changes.size(), 1u) << toUtf8(name);
        EXPECT_EQ(p.site->changes[0].first, toUtf8(name));
        EXPECT_EQ(p.site->changes[0].second, table.properties[p.pad->propertyIndex(name)].id);
    }
    auto doc = std::make_shared<forms::TextDocument>();
    p.site->changes.clear();
    p.put(u"HtmlDocument", doc);
    // HtmlDocument is reported with the member id 0x6803000A.
    EXPECT_EQ(p.site->changes, (decltype(p.site->changes){{"HtmlDocument", 0x6803000A}}));
    // Besides the instance, every written value is mirrored into the thread's shared settings.
    const auto& s = controlSettings();
    EXPECT_EQ(s.HtmlDocument, doc);
    EXPECT_EQ(s.RegistryKey, u"App");
    EXPECT_EQ(s.RegistrySubkey, u"Sect");
    EXPECT_EQ(s.RegistrySetting, u"Key");
    EXPECT_EQ(s.Language, 1);
    EXPECT_EQ(s.HtmlBasePath, u"C:\\w");
    EXPECT_EQ(s.HtmlFileName, u"a.htm");
    EXPECT_TRUE(s.HtmlLocalLink);
    EXPECT_EQ(s.AnchorFileName, u"a.txt");
    EXPECT_EQ(s.UrlFileName, u"u.ini");
    EXPECT_EQ(s.InitDir, u"C:\\");
    EXPECT_EQ(s.FontName, u"Arial");
    EXPECT_EQ(s.SaveFormat, 3);
}

TEST(ZoScrPadProperties, ValuesAreNotValidated) {
    Pad p;
    p.pad->initProperties();
    // Out-of-range numbers are kept as given, both on the instance and in the settings.
    p.put(u"Language", int32_t(-7));
    p.put(u"SaveFormat", int32_t(99));
    EXPECT_EQ(p.get(u"Language"), Variant(int32_t(-7)));
    EXPECT_EQ(controlSettings().SaveFormat, 99);
}

TEST(ZoScrPadProperties, FontNameIsSharedAndFollowsTheAmbientFont) {
    Pad a, b;
    a.pad->initProperties();
    b.pad->initProperties();
    // The font name is shared, so a write on a is visible when reading through b.
    a.put(u"FontName", u"Courier New");
    EXPECT_EQ(b.get(u"FontName"), Variant(u"Courier New"));

    // Another case of the name changes nothing; "Font" replaces the host's font name.
    b.site->font = u"Tahoma";
    // The lowercase name "font" leaves the shared font untouched.
    b.pad->ambientChanged(u"font");
    EXPECT_EQ(a.get(u"FontName"), Variant(u"Courier New"));
    b.site->changes.clear();
    // Only the exact name "Font" takes the host's font, and it does so without a change report.
    b.pad->ambientChanged(u"Font");
    EXPECT_EQ(a.get(u"FontName"), Variant(u"Tahoma"));
    EXPECT_TRUE(b.site->changes.empty());

    // Two instances with different languages: the settings follow the last write.
    a.put(u"Language", int32_t(1));
    b.put(u"Language", int32_t(2));
    // The shared settings follow the last write, while each instance keeps its own Language.
    EXPECT_EQ(controlSettings().Language, 2);
    EXPECT_EQ(a.get(u"Language"), Variant(int32_t(1)));

    // Another thread has its own settings.
    String other = u"unset";
    // controlSettings is kept per thread, so a new thread sees an empty font name.
    std::thread([&] { other = controlSettings().FontName; }).join();
    EXPECT_EQ(other, u"");
}

TEST(ZoScrPadProperties, ResizeKeepsTheFixedSize) {
    Pad p;
    // The requested size is ignored, and 510 by 510 twips comes back.
    EXPECT_EQ(p.pad->resize({2000, 1000}), (SizeTwips{510, 510}));
}

TEST(ZoScrPadProperties, TerminateEmptiesTheSharedDocumentOnly) {
    Pad p;
    p.pad->initProperties();
    auto doc = std::make_shared<forms::TextDocument>();
    p.put(u"HtmlDocument", doc);
    // terminate empties the shared settings' document, but the instance still holds its own
    // reference.
    p.pad->terminate();
    EXPECT_EQ(controlSettings().HtmlDocument, nullptr);
    EXPECT_EQ(p.get(u"HtmlDocument").toObject(), doc);
}

// The script dialog cannot load when a control it hosts cannot be created: the method
// fails with that error, nothing is written and no dialog stays behind.
TEST(ZoScrPadMethods, FailWhenAHostedControlCannotBeCreated) {
    // XDG_DATA_HOME is saved first so it can be restored once the loop ends.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved ? saved : "";
    const zova::testing::ScratchFolder empty("no-classes");
    // Pointing XDG_DATA_HOME at an empty scratch folder makes creating the hosted control fail.
    setenv("XDG_DATA_HOME", empty.path().c_str(), 1);
    Pad p;
    p.pad->initProperties();
    auto doc = std::make_shared<forms::TextDocument>();
    doc->model().setText(u"keep");
    p.put(u"HtmlDocument", doc);
    // Both script methods must fail the same way and leave the document and the dialog state
    // unchanged.
    for (int32_t id : {ZoScrPad::idCreateScript, ZoScrPad::idCreateScriptForEvent}) {
        Args args{Variant(u"x")};
        try {
            p.pad->invoke(id, MemberKind::Method, args);
            ADD_FAILURE() << "expected an error";
        } catch (const AutomationError& e) {
            // The method fails with the creation error 429.
            EXPECT_EQ(e.number(), 429);
        }
        // ScriptTagMode is set before the failure, and it is true only for CreateScript.
        EXPECT_EQ(scriptPadSettings().ScriptTagMode, id == ZoScrPad::idCreateScript);
        EXPECT_FALSE(forms::SingleInstance<frmTagScript>::exists());
        EXPECT_EQ(doc->model().text(), u"keep");
    }
    // The environment is put back as it was, and the variable is unset if it did not exist before.
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

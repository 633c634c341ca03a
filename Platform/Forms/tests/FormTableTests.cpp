// Every form table of the process, and of every registered deliverable, is sound: unique
// names, containers that exist and hold controls, the controls of a tabbed dialog each on
// one of its pages, French captions for captioned controls; and every form's access keys,
// in both languages, as the forms show.
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Automation/EveryMethod.h"
#include "Platform/Forms/AccessKeys.h"
#include "Platform/Forms/Presenter.h"
#include "Platform/Forms/SSTab.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/Forms/ToolkitOrder.h"
#include "Platform/Win32/DriveMap.h"

#include "tests/ScopedVariable.h"
#include "tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using namespace zova;
using namespace zova::forms;

namespace {

TEST(FormTables, EveryRegisteredFormIsSound) {
    // Loading each registered deliverable brings its forms into the registry: what is new
    // after it loads is its own.
    std::map<std::string, std::string> firstClassOf; // library -> a ProgID it registered
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(classRegistryFolder(), ec))
        if (auto found = findClass(entry.path().stem().string()))
            firstClassOf.emplace(found->library, found->progId);
        else
            ADD_FAILURE() << entry.path() << " is not a class entry that can be read";
    ASSERT_FALSE(firstClassOf.empty()) << "no class is registered in " << classRegistryFolder();
    auto seen = registeredForms(); // the forms of the tests themselves
    std::set<const FormDesign*> known(seen.begin(), seen.end());
    std::map<std::string, size_t> formsOf;
    for (const auto& [library, progId] : firstClassOf) {
        try {
            loadClass(progId);
        } catch (const AutomationError& e) {
            ADD_FAILURE() << progId << " cannot load: " << toUtf8(e.description());
        }
        size_t& count = formsOf[std::filesystem::path(library).stem().string()];
        for (const FormDesign* d : registeredForms())
            if (known.insert(d).second) {
                seen.push_back(d);
                ++count;
            }
    }
    // The forms of each deliverable and of the test-only libraries.
    const std::map<std::string, size_t> expected = {
        {"ZoJsc", 24}, {"ZoLinkmoor", 2},      {"ZoNetNav", 10}, {"ZoOutside", 0},
        {"ZoRfc", 0},  {"ZoScript", 1},        {"ZoSsi", 20},    {"ZoSystem", 1},
        {"ZoTest", 1}, {"ZoUrlBdrStandIn", 0},
    };
    EXPECT_EQ(formsOf, expected);
    for (const FormDesign* d : seen) {
        for (const auto& problem : checkFormDesign(*d))
            ADD_FAILURE() << problem;
        Form built(*d); // every control of the table can be created with its settings
        EXPECT_EQ(built.controls().size(), d->controls.size()) << d->name;
    }
}

// Checks the access keys of each form it is shown, in the language the form shows, then
// closes it as nobody is left to work it; message boxes take their cautious answer and
// pickers are cancelled.
class AccessKeyChecker : public Presenter {
public:
    std::set<std::pair<std::string, bool>> shown; // (form, in French)
    std::set<std::string> problems;

    void check(const Form& form) {
        for (auto& problem : accessKeyProblems(form))
            problems.insert(problem + (form.showsFrench() ? " (French)" : ""));
    }
    void runModal(Form& form) override {
        shown.emplace(form.name(), form.showsFrench());
        check(form);
        closeUnattended(form);
    }
    int16_t messageBox(StringView, StringView, int32_t style) override {
        return cautiousAnswer(style);
    }
    std::optional<String> inputBox(StringView, StringView, StringView) override { return {}; }
    std::optional<String> pickFile(const FileRequest&) override { return {}; }
    std::optional<int32_t> pickColor(int32_t, int32_t) override { return {}; }
    std::optional<String> pickFolder(StringView, StringView, int32_t) override { return {}; }
};

// Calls every method of a class once in a language, on an empty page, so that each dialog
// it has shows as it loads; blank arguments, a drive's root for a path.
void showEveryDialog(const std::string& progId, int16_t language) {
    const ClassInfo& info = loadClass(progId);
    std::shared_ptr<Control> control = createControl(progId);
    control->initProperties();
    ObjectRef obj = control;
    const auto& members = info.dispatchTable();
    if (members.findName(u"Language"))
        putProperty(obj, u"Language", Variant(language));
    if (members.findName(u"HtmlDocument"))
        putRefProperty(obj, u"HtmlDocument", std::make_shared<TextDocument>());
    callEveryMethod(obj, members);
    control->terminate();
}

TEST(FormTables, NoTwoControlsShareAnAccessKeyAndEachReachesTheFieldBesideIt) {
    // Settings that the dialogs write go to a folder of the test's own, and every drive is
    // an empty folder, so that no dialog walks the machine.
    zova::testing::ScratchFolder scratch("access-keys");
    std::filesystem::create_directories(scratch.path() / "config");
    std::filesystem::create_directories(scratch.path() / "drive");
    zova::testing::ScopedVariable config("XDG_CONFIG_HOME");
    config.set((scratch.path() / "config").c_str());
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        win32::mapDrive(letter, scratch.path() / "drive");
    AccessKeyChecker checker;
    {
        PresenterScope scope(checker);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(classRegistryFolder(), ec))
            if (auto found = findClass(entry.path().stem().string()))
                for (int16_t language : {2, 1})
                    showEveryDialog(found->progId, language);
    }
    win32::resetDriveMap();
    // Forms that no method shows, from their tables.
    for (const FormDesign* d : registeredForms())
        for (bool french : {false, true}) {
            if (checker.shown.contains({d->name, french}))
                continue;
            Form built(*d);
            if (french)
                built.applyFrenchCaptions();
            checker.check(built);
        }
    EXPECT_GT(checker.shown.size(), 100u) << "the methods showed too few forms";
    for (const auto& problem : checker.problems)
        ADD_FAILURE() << problem;
}

TEST(FormTables, TheAccessKeyCheckFindsWhatIsWrong) {
    FormDesign bad{
        "frmKeys",
        u"Keys",
        4000,
        3000,
        {
            {make<Label>, "Label1", "", {120, 120, 900, 255}, u"&Name:", {{u"TabIndex", 0}}},
            {make<TextBox>, "CName", "", {1080, 90, 2000, 315}, u"", {{u"TabIndex", 1}}},
            {make<Label>, "Label2", "", {120, 600, 900, 255}, u"&Value:", {{u"TabIndex", 2}}},
            {make<TextBox>, "CValue", "", {120, 2400, 2000, 315}, u"", {{u"TabIndex", 3}}},
            {make<Frame>, "Frame1", "", {120, 1000, 3000, 900}, u"&Kind", {{u"TabIndex", 4}}},
            {make<OptionButton>,
             "COpt",
             "Frame1",
             {120, 240, 900, 255},
             u"&Near",
             {{u"TabIndex", 6}},
             0},
            {make<OptionButton>,
             "COpt",
             "Frame1",
             {1200, 240, 900, 255},
             u"Fa&r",
             {{u"TabIndex", 7}},
             1},
            {make<CommandButton>,
             "cmdNext",
             "",
             {3200, 2400, 700, 315},
             u"N&&ext",
             {{u"TabIndex", 5}}},
            {make<CommandButton>, "cmdOk", "", {3200, 2000, 700, 315}, u"&Go", {{u"TabIndex", 8}}},
            {make<SSTab>, "SSTab1", "", {0, 0, 100, 100}, u"", {{u"Tabs", int16_t(2)}}},
            {make<CommandButton>, "cmdOne", "SSTab1", {}, u"&One", {}, -1, 0},
            {make<CommandButton>, "cmdOther", "SSTab1", {}, u"&Other", {}, -1, 1},
            {make<Label>, "Label3", "", {120, 2800, 900, 255}, u"&Last"}, // last in the order
        },
        {{"cmdOk", u"&Valider"}}};
    Form english(bad);
    const std::vector<std::string> expected = {
        "frmKeys: Label2 \"&Value:\" leads to CValue, which does not lie beside it",
        "frmKeys: Frame1 \"&Kind\" leads to cmdNext, which does not lie beside it",
        "frmKeys: Label1 \"&Name:\" and COpt(0) \"&Near\" share the key n",
        "frmKeys: Label3 \"&Last\" leads to no field",
    };
    EXPECT_EQ(accessKeyProblems(english), expected);
    Form french(bad);
    french.applyFrenchCaptions();
    auto problems = accessKeyProblems(french);
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "frmKeys: Label2 \"&Value:\" and cmdOk \"&Valider\" share the key v"),
              problems.end());
    // cmdOne and cmdOther lie on two pages: never seen together. "&&" is no key.
    EXPECT_EQ(accessKey(u"N&&ext"), std::nullopt);
    EXPECT_EQ(accessKey(u"Nom du &Fichier"), std::optional<char16_t>(u'f'));
}

TEST(FormTables, TheCheckFindsWhatIsWrong) {
    FormDesign bad{
        "frmBad",
        u"Bad",
        100,
        100,
        {
            {make<TextBox>, "CText", "Frame9", {}},
            {make<TextBox>, "ctext", "", {}},
            {make<Label>, "Label1", "CText", {}, u"&Label"},
            {make<TextBox>, "CBox", "", {}, u"caption"},
            {make<OptionButton>, "COpt", "", {}, u"A", {}, 0},
            {make<OptionButton>, "COpt", "", {}, u"B"},
            {make<SSTab>, "SSTab1", "", {}, u"", {{u"Tabs", int16_t(2)}}},
            {make<Frame>, "PicOn", "SSTab1", {}, u"", {}, -1, 1},
            {make<Frame>, "PicBeyond", "SSTab1", {}, u"", {}, -1, 2},
            {make<Frame>, "PicNowhere", "SSTab1", {}},
            {make<TextBox>, "CPaged", "PicOn", {}, u"", {}, -1, 0},
            {make<Frame>, "PicLoose", "", {}, u"", {}, -1, 0},
        },
        {{"Label1", u"&Étiquette"}, {"CText", u"Texte"}, {"Frame2", u"Cadre"}, {"Label1", u""}}};
    auto problems = checkFormDesign(bad);
    std::vector<std::string> expected = {
        "frmBad: two controls are named ctext",
        "frmBad: COpt is both a control and a control array",
        "frmBad: CText lies in Frame9, which the form has not",
        "frmBad: Label1 lies in CText, which holds no controls",
        "frmBad: CBox (TextBox) has no caption to design",
        "frmBad: PicBeyond lies on page 2 of SSTab1, which has 2 pages",
        "frmBad: PicNowhere lies in SSTab1 on no page",
        "frmBad: CPaged lies on page 0 of PicOn, which has no pages",
        "frmBad: PicLoose lies on page 0 of the form, which has no pages",
        "frmBad: a French caption for CText, which has no designed caption",
        "frmBad: a French caption for Frame2, which the form has not",
        "frmBad: an empty French caption for Label1",
    };
    EXPECT_EQ(problems, expected);
}

TEST(ToolkitOrder, SortsAsTheToolkitsListsDo) {
    struct Row {
        const char16_t* a;
        const char16_t* b;
        int order;
    };
    const Row rows[] = {
        {u"apple", u"Banana", -1},
        {u"JScript", u"JavaScript1.2", 1},
        {u"JavaScript", u"JavaScript1.1", -1},
        {u"a", u"A", -1},
        {u"_x", u"1", -1},
        {u"9", u"a", -1},
        {u"coop", u"co-op", -1},
        {u"co-op", u"cop", -1},
        {u"été", u"etre", -1},
        {u"ete", u"été", -1},
        {u"Same", u"Same", 0},
        {u"QUERY_STRING", u"QUERY_STRING_UNESCAPED", -1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(compareAsToolkit(r.a, r.b), r.order) << toUtf8(r.a) << " / " << toUtf8(r.b);
        EXPECT_EQ(compareAsToolkit(r.b, r.a), -r.order) << toUtf8(r.b) << " / " << toUtf8(r.a);
    }
}

} // namespace

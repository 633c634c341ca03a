// Every form table of the process, and of every registered deliverable, is sound: unique
// names, containers that exist and hold controls, the controls of a tabbed dialog each on
// one of its pages, French captions for captioned controls.
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/SSTab.h"
#include "Platform/Forms/StandardControls.h"
#include "Platform/Forms/ToolkitOrder.h"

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

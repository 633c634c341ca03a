// The catalogue's action table: which number calls which member of which hosted control,
// checked against the controls' own member tables; then numbers run through the dispatcher
// on a showing script dialog.
#include "Modules/CodellePad/Catalogue/CatalogueActions.h"
#include "Modules/CodellePad/ModCodelle.h"
#include "Modules/CodellePad/ZoScrPad.h"
#include "Modules/CodellePad/frmTagScript.h"
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/Outside/OutsideTrace.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zova::scrpad {

namespace {

using H = HostedLanguage;

// Catalogue numbers index the table from firstCatalogueNumber, so the first number is row 0. at()
// throws std::out_of_range for a number outside the table, which fails the test instead of reading
// past its end.
const CatalogueRow& rowOf(int32_t number) {
    return catalogueTable().at(static_cast<size_t>(number - firstCatalogueNumber));
}

// The member a row calls, its suffix chosen; none for an empty row.
std::optional<std::pair<H, int32_t>> calledMember(int32_t number) {
    // A row with a plain action answers with it before its suffix action is looked at. A suffix
    // row answers with the first listed member whose suffix equals the row's own suffix exactly.
    const CatalogueRow& row = rowOf(number);
    if (row.action)
        return std::pair{row.action->control, row.action->member};
    if (row.suffixAction)
        for (const auto& [suffix, member] : row.suffixAction->members)
            if (suffix == row.suffix)
                return std::pair{row.suffixAction->control, member};
    // Reached by an empty row, and by a suffix row whose suffix its action does not list.
    return std::nullopt;
}

} // namespace

// Each hosted control is called by as many numbers as its module binds to it, and each
// module keeps to its range of numbers.
TEST(CatalogueActions, EachModuleCallsItsControlsWithinItsRange) {
    // Numbers up to 639 count toward the JavaScript module and the rest toward the outside
    // controls; a row that calls nothing counts toward neither.
    std::map<H, int> jsModule, outside;
    for (int32_t n = firstCatalogueNumber; n <= lastCatalogueNumber; ++n)
        if (auto called = calledMember(n))
            ++(n <= 639 ? jsModule : outside)[called->first];
    // 219 plus 11 gives 230 calling rows up to 639; the outside counts below add up to 15 + 168 +
    // 18 + 200 = 401.
    EXPECT_EQ(jsModule, (std::map<H, int>{{H::ZoJScript1, 219}, {H::ZoNetNav1, 11}}));
    EXPECT_EQ(outside,
              (std::map<H, int>{
                  {H::ZoNetNav1, 15}, {H::ZoVbs1, 168}, {H::ZoAsp1, 18}, {H::ZoHom1, 200}}));
    // The outside range is split into bands: 640 to 807 belong to ZoVbs1, 808 to 826 to ZoAsp1,
    // 827 to 1065 to ZoHom1 and 1066 to 1080 to ZoNetNav1. For example, 900 must call ZoHom1; rows
    // that call nothing are not checked.
    for (int32_t n = 640; n <= 1080; ++n)
        if (auto called = calledMember(n)) {
            const H expected = n <= 807    ? H::ZoVbs1
                               : n <= 826  ? H::ZoAsp1
                               : n <= 1065 ? H::ZoHom1
                                           : H::ZoNetNav1;
            EXPECT_EQ(called->first, expected) << n;
        }
}

// At least one plain-action row is sampled from each family, and its control, member identifier
// and argument must all match.
TEST(CatalogueActions, SampleOfEveryFamilyCallsItsMember) {
    struct Case {
        int32_t number;
        H control;
        int32_t member;
        // An empty argument means the row passes none. Rows 400, 416, 424, 502 and 521 call one
        // member and differ only by the argument 0, 1, 2, 4 and 5.
        std::optional<int32_t> argument;
    };
    const Case cases[] = {
        {398, H::ZoNetNav1, 0x6003008E, {}},  {399, H::ZoNetNav1, 0x6003008F, {}},
        {400, H::ZoJScript1, 0x60030161, 0},  {401, H::ZoJScript1, 0x60030162, 0},
        {406, H::ZoJScript1, 0x600300C5, {}}, {413, H::ZoJScript1, 0x6003016A, {}},
        {414, H::ZoJScript1, 0x6003016B, {}}, {416, H::ZoJScript1, 0x60030161, 1},
        {417, H::ZoJScript1, 0x60030162, 1},  {421, H::ZoJScript1, 0x600300B6, {}},
        {422, H::ZoJScript1, 0x600300B5, {}}, {424, H::ZoJScript1, 0x60030161, 2},
        {425, H::ZoJScript1, 0x60030162, 2},  {445, H::ZoJScript1, 0x600300D9, {}},
        {449, H::ZoJScript1, 0x6003015E, {}}, {462, H::ZoJScript1, 0x600300DC, {}},
        {466, H::ZoJScript1, 0x600300DB, {}}, {471, H::ZoJScript1, 0x600300E3, {}},
        {473, H::ZoJScript1, 0x600300E5, {}}, {480, H::ZoJScript1, 0x600300EC, {}},
        {481, H::ZoJScript1, 0x600300EB, {}}, {495, H::ZoJScript1, 0x60030162, 3},
        {500, H::ZoNetNav1, 0x60030097, {}},  {502, H::ZoJScript1, 0x60030161, 4},
        {515, H::ZoJScript1, 0x60030189, {}}, {519, H::ZoNetNav1, 0x6003009B, {}},
        {521, H::ZoJScript1, 0x60030161, 5},  {523, H::ZoJScript1, 0x60030162, 4},
        {559, H::ZoNetNav1, 0x6003009C, {}},  {607, H::ZoJScript1, 0x6003013C, {}},
        {616, H::ZoJScript1, 0x60030142, {}}, {631, H::ZoJScript1, 0x6003014D, {}},
        {639, H::ZoJScript1, 0x60030155, {}}, {1066, H::ZoNetNav1, 0x6003000D, {}},
        {1070, H::ZoNetNav1, 0x6003000C, {}}, {1072, H::ZoNetNav1, 0x6003001A, {}},
        {1080, H::ZoNetNav1, 0x60030017, {}}, {640, H::ZoVbs1, 0x600300D9, {}},
        {660, H::ZoVbs1, 0x600300E9, {}},     {661, H::ZoVbs1, 0x600300EC, {}},
        {699, H::ZoVbs1, 0x6003011B, {}},     {800, H::ZoVbs1, 0x6003017E, {}},
        {807, H::ZoVbs1, 0x60030181, {}},     {809, H::ZoAsp1, 0x6003002C, {}},
        {813, H::ZoAsp1, 0x6003003D, {}},     {826, H::ZoAsp1, 0x6003003B, {}},
        {827, H::ZoHom1, 0x6003000B, {}},     {855, H::ZoHom1, 0x60030063, {}},
        {869, H::ZoHom1, 0x60030077, {}},     {896, H::ZoHom1, 0x60030051, {}},
        {909, H::ZoHom1, 0x60030051, {}},     {957, H::ZoHom1, 0x6003004C, {}},
        {1013, H::ZoHom1, 0x600300F7, {}},    {1065, H::ZoHom1, 0x60030032, {}},
    };
    for (const Case& c : cases) {
        const CatalogueRow& row = rowOf(c.number);
        // The ASSERT ends the test at the first row without a plain action, before row.action is
        // dereferenced below.
        ASSERT_TRUE(row.action) << c.number;
        EXPECT_EQ(row.action->control, c.control) << c.number;
        EXPECT_EQ(row.action->member, c.member) << c.number;
        // The argument is compared as an optional, so a row that passes 0 where none is expected
        // fails too.
        EXPECT_EQ(row.action->argument, c.argument) << c.number;
    }
}

// Rows that share a suffix action differ only by their suffix, and the suffix decides which member
// is called.
TEST(CatalogueActions, SuffixRowsPickTheirMemberBySuffix) {
    struct Case {
        int32_t number;
        // An empty suffix is a value of its own: it selects the member listed for "", as in rows
        // 673, 683 and 720.
        String suffix;
        int32_t member;
    };
    const Case cases[] = {
        {673, u"", 0x600300FF},  {674, u"B", 0x60030100}, {675, u"W", 0x60030101},
        {683, u"", 0x60030103},  {684, u"B", 0x60030104}, {685, u"W", 0x60030105},
        {720, u"", 0x60030141},  {721, u"B", 0x60030142}, {722, u"Rev", 0x60030143},
        {731, u"", 0x6003014C},  {732, u"B", 0x6003014D}, {733, u"", 0x60030146},
        {734, u"B", 0x60030147}, {739, u"", 0x60030153},  {740, u"B", 0x60030154},
        {753, u"", 0x60030149},  {754, u"B", 0x6003014A}, {777, u"", 0x6003014F},
        {778, u"L", 0x60030150}, {779, u"R", 0x60030151},
    };
    // Actions are collected by address, so rows sharing one action count once. The twenty rows
    // fall into eight groups: 673 to 675, 683 to 685, 720 to 722, 731 and 732, 733 and 734, 739
    // and 740, 753 and 754, and 777 to 779.
    std::set<const SuffixAction*> actions;
    for (const Case& c : cases) {
        const CatalogueRow& row = rowOf(c.number);
        ASSERT_TRUE(row.suffixAction) << c.number;
        // In calledMember a plain action would win over the suffix, so a suffix row must have
        // none.
        EXPECT_FALSE(row.action) << c.number;
        EXPECT_EQ(row.suffix, c.suffix) << c.number;
        EXPECT_EQ(calledMember(c.number)->second, c.member) << c.number;
        actions.insert(row.suffixAction);
    }
    EXPECT_EQ(actions.size(), 8u);
}

// Every identifier named in the JavaScript rows is the control's own for that name; every
// wizard method but seven is reached, once, save the constructor and prototype wizards.
TEST(CatalogueActions, JavaScriptRowsNameTheControlsOwnMembers) {
    // The JScript control is created from its class name, and its member table is what every
    // JavaScript row is checked against.
    const auto jscript = createControl("ZovaJScript.ZoJScript");
    ASSERT_TRUE(jscript);
    const MemberTable& members = jscript->memberTable();
    // The Netscape control is checked once its class answers the names.
    const auto netnav = createControl("ZovaNetNav.ZoNetNav");
    // Counts how often each wizard name is reached, for JScript runs only.
    std::map<String, int> calls;
    for (const auto* runs : {&javaScriptRuns(), &netscapeRuns()})
        for (const NamedRun& run : *runs)
            for (size_t i = 0; i < run.members.size(); ++i) {
                const String name = fromUtf8(run.members[i]);
                // Names in a run take consecutive identifiers starting at firstMember, so the
                // third name of a run is firstMember + 2.
                const int32_t id = run.firstMember + static_cast<int32_t>(i);
                // Uses the JScript table, else the Netscape table when that control could be
                // created, else none. With no table, the Netscape names are only walked and not
                // checked.
                const MemberTable* table = run.control == H::ZoJScript1 ? &members
                                           : netnav                     ? &netnav->memberTable()
                                                                        : nullptr;
                // A JScript name must be in the table; a Netscape name is checked only when its
                // table knows it.
                if (run.control == H::ZoJScript1) {
                    ++calls[name];
                    ASSERT_TRUE(members.findName(name)) << run.members[i];
                }
                if (table && table->findName(name)) {
                    EXPECT_EQ(table->idOf(name), id) << run.members[i];
                    EXPECT_TRUE(table->find(id, MemberKind::Method)) << run.members[i];
                }
            }
    // The seven methods that no row reaches.
    const std::set<String> uncalled{u"jscGoto",        u"jscMathAsin",      u"jscArraySlice",
                                    u"jscArraySplice", u"jscStringReplace", u"jscStringSlice",
                                    u"jscStringSplit"};
    for (const MemberInfo& m : members.members()) {
        if (m.kind != MemberKind::Method)
            continue;
        const String name = fromUtf8(m.name);
        // The expected reach per method is 0 for the seven above, 5 for ctrConstructor and
        // ptyPrototype, and 1 for any other; members that are not methods were skipped above.
        const int expected = uncalled.count(name)                                   ? 0
                             : name == u"ctrConstructor" || name == u"ptyPrototype" ? 5
                                                                                    : 1;
        EXPECT_EQ(calls[name], expected) << m.name;
    }
}

// The outside controls answer every identifier their rows call, as methods.
TEST(CatalogueActions, OutsideRowsCallMembersTheSiblingsAnswer) {
    struct Control {
        H control;
        const char* progId;
        int32_t first, last;
        // distinct is how many different member identifiers the rows call; first and last are the
        // lowest and highest allowed.
        size_t distinct;
    };
    // ZoHom1 is called 200 times but through 199 different identifiers, because 896 and 909 call
    // the same member. The other two controls have as many distinct members as calls.
    for (const Control& c : {Control{H::ZoVbs1, "ZovaVbs.ZoVbs", 0x600300D5, 0x60030185, 168},
                             Control{H::ZoAsp1, "ZovaAsp.ZoAsp", 0x6003002C, 0x6003003D, 18},
                             Control{H::ZoHom1, "ZovaHom.ZoHom", 0x6003000B, 0x600300FB, 199}}) {
        const auto sibling = createControl(c.progId);
        ASSERT_TRUE(sibling) << c.progId;
        std::set<int32_t> called;
        // The range 640 to 1065 leaves out the ZoNetNav1 tail, so only the three controls checked
        // here are seen.
        for (int32_t n = 640; n <= 1065; ++n)
            if (auto member = calledMember(n); member && member->first == c.control) {
                called.insert(member->second);
                EXPECT_TRUE(sibling->memberTable().find(member->second, MemberKind::Method)) << n;
            }
        // Every member that a VBScript suffix family lists must also be reached by some number in
        // the range, not merely listed.
        for (const auto& family : vbScriptSuffixFamilies()) {
            if (family.action.control != c.control)
                continue;
            for (const auto& [suffix, member] : family.action.members)
                EXPECT_TRUE(called.count(member)) << family.firstNumber;
        }
        EXPECT_EQ(called.size(), c.distinct) << c.progId;
        // The set is ordered, so begin and rbegin give the lowest and highest identifier called.
        EXPECT_GE(*called.begin(), c.first) << c.progId;
        EXPECT_LE(*called.rbegin(), c.last) << c.progId;
    }
}

// Numbers run on the showing dialog: each calls its member, by identifier and with its
// argument, and gives the focus back to the script box; a failing call leaves the focus
// where it was and the next number runs as usual.
class DispatchOnDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Presenter failures are gathered here and expected to be empty at the end of each test.
        presenter_.setFailureHook([&](const std::string& f) { failures_.push_back(f); });
        // Each traced method call is kept as its class, its identifier in eight hex digits and its
        // argument count, for example "ZoVbs.600300FF(0)". Calls of any other kind are not kept.
        outside::setTraceHook(
            [&](const std::string& cls, int32_t id, MemberKind kind, const Args& args) {
                if (kind != MemberKind::Method)
                    return;
                char line[64];
                std::snprintf(line, sizeof line, "%s.%08X(%zu)", cls.c_str(),
                              static_cast<uint32_t>(id), args.size());
                calls_.emplace_back(line);
            });
    }
    // Cleared so that no later test writes through a hook into this fixture's destroyed vector.
    void TearDown() override { outside::setTraceHook(nullptr); }

    // Runs NUMBER with the focus first on the Cancel button; returns where it ends.
    std::function<void(forms::Form&)> dispatch(int32_t number, std::vector<std::string>& focus) {
        // The number is copied but the focus list is taken by reference, so that list must live
        // until presenter_.check() has run the step.
        return [number, &focus](forms::Form& f) {
            auto& dialog = static_cast<frmTagScript&>(f);
            // Starting on Cancel makes a move of the focus to the script box visible, as the sign
            // that the action ran to its end.
            dialog.cmdCancel->setFocus();
            DispatchScriptTag(number);
            // An empty name is recorded when no control is active.
            focus.push_back(f.activeControl() ? f.activeControl()->name() : "");
        };
    }

    void openPad(bool scriptTag) {
        auto pad = std::make_shared<ZoScrPad>();
        pad->initProperties();
        auto doc = std::make_shared<forms::TextDocument>();
        Args document{Variant(ObjectRef(doc))};
        pad->invoke(pad->memberId(u"HtmlDocument"), MemberKind::PropertyPutRef, document);
        Args none;
        // scriptTag chooses between CreateScript and CreateScriptForEvent, after the document has
        // been set by reference. This call shows the dialog, and the steps authored for
        // frmTagScript run while it is showing.
        pad->invoke(scriptTag ? ZoScrPad::idCreateScript : pad->memberId(u"CreateScriptForEvent"),
                    MemberKind::Method, none);
    }

    forms::ScriptedPresenter presenter_;
    // Declared after presenter_, so the scope is made after the presenter and ended before it.
    forms::PresenterScope scope_{presenter_};
    std::vector<std::string> failures_;
    std::vector<std::string> calls_;
};

TEST_F(DispatchOnDialog, OutsideMembersAreCalledThenTheFocusComesBack) {
    std::vector<std::string> focus;
    auto author = presenter_.author("frmTagScript");
    // The first nine numbers each call a member; 808, 872, 1081 and 397 call nothing.
    for (int32_t n : {673, 674, 675, 777, 779, 819, 869, 896, 909, 808, 872, 1081, 397})
        author.run(dispatch(n, focus));
    author.click("cmdCancel");
    openPad(true);
    presenter_.check();
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(calls_, (std::vector<std::string>{
                          "ZoVbs.600300FF(0)", "ZoVbs.60030100(0)", "ZoVbs.60030101(0)",
                          "ZoVbs.6003014F(0)", "ZoVbs.60030151(0)", "ZoAsp.60030036(0)",
                          "ZoHom.60030077(0)", "ZoHom.60030051(0)", "ZoHom.60030051(0)"}));
    // Nine moves to ScriptText for the calling numbers come first, then four stays on cmdCancel,
    // in the order the numbers ran.
    const std::vector<std::string> moved(9, "ScriptText"), kept(4, "cmdCancel");
    std::vector<std::string> expected = moved;
    expected.insert(expected.end(), kept.begin(), kept.end());
    EXPECT_EQ(focus, expected);
}

// A suffix that its action does not list calls nothing and still moves the focus; a call
// that fails leaves the focus and the text alone, and the next number runs as usual.
TEST_F(DispatchOnDialog, UnknownSuffixMovesOnlyTheFocusAndFailuresStopTheAction) {
    std::vector<std::string> focus;
    String before, after;
    presenter_.author("frmTagScript")
        .run([&](forms::Form& f) {
            auto& dialog = static_cast<frmTagScript&>(f);
            // The action of 673 lists none of these suffixes: "b" differs from the listed "B" by
            // case, "Rev" belongs to another action, and " " is not the empty suffix. Each one
            // still moves the focus.
            for (const char16_t* suffix : {u"b", u"X", u"Rev", u" "}) {
                dialog.cmdCancel->setFocus();
                RunSuffixAction(*rowOf(673).suffixAction, suffix);
                focus.push_back(f.activeControl()->name());
            }
            dialog.ScriptText->setText(u"kept");
            dialog.cmdCancel->setFocus();
            // 0x600300FC is one past the highest ZoHom1 identifier allowed in the outside test.
            // Both calls throw, and neither shows in calls_.
            EXPECT_THROW(RunCatalogueAction({H::ZoVbs1, 0x60039999, {}}), AutomationError);
            EXPECT_THROW(RunCatalogueAction({H::ZoHom1, 0x600300FC, {}}), AutomationError);
            // After the two failures, the focus is still on Cancel.
            focus.push_back(f.activeControl()->name());
            before = dialog.ScriptText->text();
        })
        .run(dispatch(673, focus))
        .click("cmdCancel");
    openPad(true);
    presenter_.check();
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(before, u"kept");
    // The one traced call comes from dispatching 673 after the failures, so the next number runs
    // as usual.
    EXPECT_EQ(calls_, std::vector<std::string>{"ZoVbs.600300FF(0)"});
    EXPECT_EQ(focus, (std::vector<std::string>{"ScriptText", "ScriptText", "ScriptText",
                                               "ScriptText", "cmdCancel", "ScriptText"}));
}

// The JavaScript wizards run as modal dialogs, the constructor wizard for the object its
// argument names; a cancelled wizard still brings the focus back.
TEST_F(DispatchOnDialog, JavaScriptWizardsWriteIntoTheScriptBox) {
    // 419 opens frmJscBreak, which is cancelled, so no break is written. 400 and 521 each open
    // frmJscString2, and the first set of answers authored for it goes to the first wizard.
    std::vector<std::string> focus;
    String box;
    presenter_.author("frmTagScript")
        .run(dispatch(419, focus))
        .run(dispatch(400, focus))
        .run(dispatch(521, focus))
        .run([&](forms::Form& f) { box = static_cast<frmTagScript&>(f).ScriptText->text(); })
        .click("cmdCancel");
    presenter_.author("frmJscBreak").click("cmdCancel");
    presenter_.author("frmJscString2").set("CObject", u"a").set("CObject2", u"3").click("cmdOk");
    presenter_.author("frmJscString2").set("CObject", u"s").set("CObject2", u"'x'").click("cmdOk");
    // false opens the pad through CreateScriptForEvent.
    openPad(false);
    presenter_.check();
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(focus, std::vector<std::string>(3, "ScriptText"));
    EXPECT_NE(box.find(u"new Array(3)"), String::npos) << toUtf8(box);
    EXPECT_NE(box.find(u"new String('x')"), String::npos) << toUtf8(box);
    EXPECT_EQ(box.find(u"break"), String::npos) << toUtf8(box);
}

} // namespace zova::scrpad

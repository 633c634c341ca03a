// The catalogue trees as the builders leave them in a tree view bound to the four
// pictures of the script dialog.
#include "Modules/CodellePad/Catalogue/ScriptCatalogue.h"
#include "Modules/CodellePad/ScriptPadSettings.h"
#include "Modules/Common/ControlSettings.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/ImageList.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Forms/TreeView.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace zova::scrpad {
namespace {

using namespace forms;

// Built once as a static and reused by every fixture's form. It holds an image list with the four
// picture keys the builders name, and a tree view bound to that list through its ImageList
// property.
const FormDesign& design() {
    static const FormDesign d{
        .name = "frmCatalogueTest",
        .caption = u"Catalogue",
        .width = 4000,
        .height = 4000,
        .controls = {{make<ImageList>,
                      "ScriptImages",
                      "",
                      {},
                      u"",
                      {{u"ListImage", u"Script"},
                       {u"ListImage", u"ScriptObject"},
                       {u"ListImage", u"ScriptProperty"},
                       {u"ListImage", u"ScriptMethod"}}},
                     {make<TreeView>,
                      "ScriptView",
                      "",
                      {0, 0, 3000, 3000},
                      u"",
                      {{u"ImageList", u"ScriptImages"}}}},
    };
    return d;
}

// UTF-8 copies of a node's text and key, used in comparisons and failure messages.
std::string text(const Node& node) {
    return toUtf8(node.text());
}
std::string key(const Node& node) {
    return toUtf8(node.key());
}

// Visits a node before its children, depth first, in the order the children stand.
void walk(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const Node* child : node.children())
        walk(*child, visit);
}

// The node itself counts, so a leaf gives 1 and the totals below include each root.
int subtreeSize(const Node& node) {
    int count = 0;
    walk(node, [&](const Node&) { ++count; });
    return count;
}

// Each test gets a new form and tree. The two settings objects are copied on construction and
// written back in the destructor, because the tests change the language and the script-tag mode.
struct CatalogueFixture : ::testing::Test {
    std::shared_ptr<Form> form = std::make_shared<Form>(design());
    // A dynamic_cast to a reference throws std::bad_cast when the control is not a tree view.
    TreeView& tree = dynamic_cast<TreeView&>(*form->findControl("ScriptView"));
    ControlSettings savedControl = controlSettings();
    ScriptPadSettings savedPad = scriptPadSettings();

    ~CatalogueFixture() override {
        controlSettings() = savedControl;
        scriptPadSettings() = savedPad;
    }

    // The dialog's load: the object model, the Active Server Pages in script-tag mode,
    // then the first language entry.
    void load(int32_t language, bool scriptTagMode) {
        // Set before any builder runs, since the texts the tests below expect follow the language.
        controlSettings().Language = language;
        scriptPadSettings().ScriptTagMode = scriptTagMode;
        AddHtmlObjectNodes(tree);
        // ASP is added before any language root, yet the cases below expect JScript, Netscape and
        // VBScript to stand ahead of it.
        if (scriptTagMode)
            AddAspNodes(tree);
        // "JavaScript" is neither "VBScript" nor "JavaScript1.2", so this adds the JScript tree
        // alone.
        choose("JavaScript");
    }

    // The removals and builders of a choice in the language list.
    void choose(const std::string& entry) {
        auto remove = [&](const char16_t* k) {
            // Removing only what is there lets a choice run on a tree that lacks that root, as on
            // the first choice after load.
            if (tree.nodes().find(k))
                tree.remove(Variant(String(k)));
        };
        // This removes only an earlier VBScript root, yet the root cases expect no JScript or
        // Netscape root to remain, and the node count after this choice leaves both out.
        if (entry == "VBScript") {
            remove(u"VBScript");
            AddVBScriptNodes(tree);
            return;
        }
        remove(u"JScript");
        remove(u"Netscape");
        // Only "JavaScript1.2" adds the Netscape tree, and it is added before the JScript tree.
        if (entry == "JavaScript1.2")
            AddNetscapeNodes(tree);
        AddJScriptNodes(tree);
    }

    // Root keys in tree order, separated by one space.
    std::string roots() const {
        std::string out;
        for (const Node* root : tree.roots())
            out += (out.empty() ? "" : " ") + key(*root);
        return out;
    }

    const Node& node(const char16_t* k) const { return tree.node(Variant(String(k))); }

    // The leaf of that text directly below the node of that key.
    const Node& leafOf(const char16_t* parent, const std::string& leafText) const {
        // A keyed child is a category even when its text matches, so only keyless children count
        // as leaves. When nothing matches, the throw fails the test.
        for (const Node* child : node(parent).children())
            if (text(*child) == leafText && child->key().empty())
                return *child;
        throw std::runtime_error("no leaf " + leafText);
    }
};

// Each case starts from an empty tree in English. Choosing the same entry twice must not leave two
// roots with one key, because choose removes before it builds.
TEST_F(CatalogueFixture, RootsFollowTheModeAndTheLanguageChosen) {
    struct Case {
        bool tagMode;
        std::vector<std::string> choices;
        std::string roots;
    };
    for (const auto& c : {
             Case{true, {}, "HtmlObject JScript ASP"},
             Case{false, {}, "HtmlObject JScript"},
             Case{true, {"JavaScript1.2"}, "HtmlObject Netscape JScript ASP"},
             Case{false, {"JavaScript1.2"}, "HtmlObject Netscape JScript"},
             Case{true, {"JavaScript1.2", "VBScript"}, "HtmlObject VBScript ASP"},
             Case{false, {"JavaScript1.2", "VBScript"}, "HtmlObject VBScript"},
             Case{true, {"VBScript", "VBScript"}, "HtmlObject VBScript ASP"},
             Case{true, {"JavaScript1.2", "JavaScript1.2"}, "HtmlObject Netscape JScript ASP"},
             Case{true, {"JavaScript1.2", "JScript"}, "HtmlObject JScript ASP"},
             Case{false, {"VBScript", "JavaScript1.1"}, "HtmlObject JScript"},
         }) {
        tree.clear();
        // Language 2 gives the English texts, as the two-language test below shows.
        load(2, c.tagMode);
        for (const auto& choice : c.choices)
            choose(choice);
        EXPECT_EQ(roots(), c.roots) << c.roots;
    }
}

TEST_F(CatalogueFixture, EachTreeAddsAllItsNodes) {
    for (int32_t language : {1, 2}) {
        tree.clear();
        load(language, true);
        choose("JavaScript1.2");
        // The counts include the root: HtmlObject has 314 nodes, and the leaf test below finds 278
        // leaves among them.
        EXPECT_EQ(subtreeSize(node(u"HtmlObject")), 314);
        EXPECT_EQ(subtreeSize(node(u"ASP")), 19);
        EXPECT_EQ(subtreeSize(node(u"JScript")), 262);
        EXPECT_EQ(subtreeSize(node(u"Netscape")), 20);
        choose("VBScript");
        // Choosing VBScript after JavaScript1.2 keeps HtmlObject and ASP and leaves neither
        // JScript nor Netscape.
        EXPECT_EQ(subtreeSize(node(u"VBScript")), 197);
        // 314 + 19 + 197 = 530 in both languages, since the language changes the texts but not the
        // shape.
        EXPECT_EQ(tree.nodes().count(), 314 + 19 + 197);
    }
}

// Every leaf carries a number of the catalogue as its decimal text, each tree its own
// numbers; no category node carries one but the VBScript comments group.
TEST_F(CatalogueFixture, LeavesCarryTheirNumbers) {
    load(2, true);
    choose("JavaScript1.2");
    std::set<int> numbers;
    int leaves = 0;
    // A node with a key is a category and must carry no tag, except VBSFunctionComments with 751.
    // A keyless node is a leaf carrying a number from 398 to 1080, with no children.
    auto check = [&](const Node& n) {
        const std::string tag = toUtf8(n.tag());
        if (!n.key().empty()) {
            const bool comments = key(n) == "VBSFunctionComments";
            EXPECT_EQ(tag, comments ? "751" : "") << key(n);
            if (comments)
                numbers.insert(751);
            return;
        }
        ++leaves;
        ASSERT_FALSE(tag.empty()) << text(n);
        const int number = std::stoi(tag);
        // The round trip rejects a tag such as "0398" or "398 ", which stoi reads as 398 but
        // to_string writes back as "398".
        EXPECT_EQ(std::to_string(number), tag);
        EXPECT_GE(number, 398);
        EXPECT_LE(number, 1080);
        numbers.insert(number);
        EXPECT_TRUE(n.children().empty()) << text(n);
    };
    for (const Node* root : tree.roots())
        walk(*root, check);
    choose("VBScript");
    walk(node(u"VBScript"), check);
    // HtmlObject, ASP, JScript, Netscape and VBScript have 278, 18, 235, 15 and 167 leaves. That
    // makes 713 leaves but only 633 numbers, 751 among them, so at least 80 leaves repeat a
    // number.
    EXPECT_EQ(leaves, 278 + 18 + 235 + 15 + 167);
    EXPECT_EQ(numbers.size(), 633u);
    // These numbers lie inside 398 to 1080 but no leaf carries them; 808 and 872 are among those
    // the dispatch tests find calling nothing.
    for (int none : {411, 412, 420, 472, 489, 501, 540, 542, 544, 614, 808, 872, 923, 956, 976,
                     1012, 1029, 1036})
        EXPECT_FALSE(numbers.count(none)) << none;
}

// Category node: its text in French and in English, its first and last child, and how
// many children it has.
TEST_F(CatalogueFixture, CategoryNodesInBothLanguages) {
    struct Case {
        const char16_t* key;
        std::string french, english, first, last;
        // children is the exact child count; the French text is for language 1 and the English for
        // language 2.
        size_t children;
    };
    const Case cases[] = {
        {u"HtmlObject", "Objets Html", "Html Object Model", "screen", "window", 2},
        {u"HtmlObjectScreenProperty", "Propriétés", "Properties", "availHeight", "width", 6},
        {u"HtmlObjectWindow", "window", "window", "alert()", "document", 55},
        {u"HtmlObjectWindowParent", "parent", "parent", "name", "name", 1},
        {u"HtmlObjectWindowLocation", "location", "location", "href", "replace()", 8},
        {u"HtmlObjectWindowHistory", "history", "history", "length", "go()", 7},
        {u"HtmlObjectWindowNavigator", "navigator", "navigator", "appCodeName", "plugins", 9},
        {u"HtmlObjectWindowNavigatorPlugins", "plugins", "plugins", "description", "name", 4},
        {u"HtmlObjectWindowDocument", "document", "document", "aLinkColor", "plugins", 32},
        {u"HtmlObjectWindowDocumentAreas", "areas", "areas", "length", "target", 10},
        {u"HtmlObjectWindowDocumentForms", "forms", "forms", "length", "elements", 10},
        {u"HtmlObjectWindowDocumentFormElement", "elements", "elements", "length", "textarea", 13},
        {u"FF4", "hidden", "hidden", "form", "value", 4},
        {u"FF5", "option", "option", "defaultSelected", "value", 4},
        {u"FF9", "select", "select", "form", "handleEvent()", 9},
        {u"FF12", "textarea", "textarea", "defaultValue", "select()", 9},
        {u"HtmlObjectWindowDocumentFrames", "frames", "frames", "length", "setInterval()", 11},
        {u"HtmlObjectWindowDocumentLocation", "location", "location", "hash", "replace()", 8},
        {u"HtmlObjectWindowDocumentPlugins", "plugins", "plugins", "description", "name", 4},
        {u"ASP", "Active Server Pages", "Active Server Pages", "<%= ... %>", "Title", 18},
        {u"JSObject", "Objets", "Objects", "Array", "String", 7},
        {u"JSObjectArrayProperty", "Propriététs", "Properties", "input", "prototype", 3},
        {u"JSObjectBooleanProperty", "Propriété", "Property", "prototype", "prototype", 1},
        {u"JSObjectDateMethods", "Méthodes", "Methods", "constructor", "UTC()", 21},
        {u"JSObjectNumberMethod", "Méthode", "Method", "toString()", "toString()", 1},
        {u"JSObjectStringMethods", "Méthodes", "Methods", "constructor", "toUpperCase()", 26},
        {u"JSFunction", "Fonctions", "Functions", "addClient()", "write()", 23},
        {u"JSStatement", "Instructions", "Statements", "break", "with", 20},
        {u"JSOperators", "Opérateurs", "Operators", "+", "^=", 37},
        {u"JSReserved", "Mots Réservés", "Reserved Words", "abstract", "void", 43},
        {u"Netscape", "Netscape", "Netscape", "NetCaster", "NetCaster", 1},
        {u"NetCasterObject", "Objet", "Object", "components", "components", 1},
        {u"NetCasterProperty", "Propriétés", "Properties", "absoluteTime", "widthHint", 11},
        {u"NetCasterMethods", "Méthodes", "Methods", "activate()", "getChannelObject()", 3},
    };
    for (int32_t language : {1, 2}) {
        tree.clear();
        load(language, true);
        choose("JavaScript1.2");
        for (const auto& c : cases) {
            const Node& n = node(c.key);
            const std::string name = toUtf8(c.key) + " " + std::to_string(language);
            EXPECT_EQ(text(n), language == 1 ? c.french : c.english) << name;
            // Asserted before front and back are read, so a node without children ends the check
            // instead of reading an empty list.
            ASSERT_EQ(n.children().size(), c.children) << name;
            EXPECT_EQ(text(*n.children().front()), c.first) << name;
            EXPECT_EQ(text(*n.children().back()), c.last) << name;
        }
        std::vector<std::string> groups;
        for (const Node* n : node(u"JScript").children())
            groups.push_back(text(*n));
        // The JScript root keeps one text in both languages, while its five groups are translated.
        EXPECT_EQ(text(node(u"JScript")), "JavaScript / JScript");
        const std::vector<std::string> french{"Objets", "Fonctions", "Instructions", "Opérateurs",
                                              "Mots Réservés"};
        const std::vector<std::string> english{"Objects", "Functions", "Statements", "Operators",
                                               "Reserved Words"};
        EXPECT_EQ(groups, language == 1 ? french : english);
    }
}

// The function groups come in the order of the language setting, the same leaves under
// each; another setting adds no group and no function.
TEST_F(CatalogueFixture, VbScriptFunctionGroupsFollowTheLanguage) {
    struct Case {
        int32_t language;
        std::vector<std::string> root, groups;
    };
    const std::vector<std::string> english{
        "Array Handling", "Comments",       "Constants / Literal",
        "Conversions",    "Date / Time",    "Formats",
        "Error Handling", "Input / Output", "Math",
        "Objects",        "Options",        "Script Engine",
        "Strings",        "Variants"};
    // The French groups stand in a different order from the English ones: "Strings" comes near the
    // end in English, but "Chaîne de Caractères" comes first in French.
    const std::vector<std::string> french{"Chaîne de Caractères",
                                          "Commentaires",
                                          "Constantes / Litéraux",
                                          "Conversions",
                                          "Date / Heure",
                                          "Entrées / Sorties",
                                          "Formats",
                                          "Gestion des Erreurs",
                                          "Gestion de Tableaux",
                                          "Mathématiques",
                                          "Objets",
                                          "Options",
                                          "Script Engine",
                                          "Variants"};
    for (const auto& c : {
             Case{1, {"Objets", "Fonctions", "Instructions", "Opérateurs"}, french},
             Case{2, {"Objects", "Functions", "Statements", "Operators"}, english},
             Case{3, {"Objects", "Functions", "Statements", "Operators"}, {}},
             Case{0, {"Objects", "Functions", "Statements", "Operators"}, {}},
         }) {
        tree.clear();
        load(c.language, false);
        choose("VBScript");
        std::vector<std::string> root, groups;
        for (const Node* n : node(u"VBScript").children())
            root.push_back(text(*n));
        for (const Node* n : node(u"VBSFunction").children())
            groups.push_back(text(*n));
        EXPECT_EQ(root, c.root) << c.language;
        EXPECT_EQ(groups, c.groups) << c.language;
        // 197 - 80 = 117 nodes live under VBSFunction's groups, the 14 groups among them.
        EXPECT_EQ(subtreeSize(node(u"VBScript")), c.groups.empty() ? 80 : 197);
        // The function root has no tag; only its Comments group carries one.
        EXPECT_TRUE(node(u"VBSFunction").tag().empty());
        EXPECT_EQ(node(u"VBSStatement").children().size(), 13u);
        EXPECT_EQ(node(u"VBSOperators").children().size(), 20u);
        if (c.groups.empty())
            continue;
        EXPECT_EQ(node(u"VBSFunctionStrings").children().size(), 22u);
        EXPECT_EQ(text(*node(u"VBSFunctionStrings").children().front()), "Filter()");
        EXPECT_EQ(text(*node(u"VBSFunctionStrings").children().back()), "StrReverse()");
        // The Comments group has no leaves, and its own tag, 751, stands in for them.
        EXPECT_TRUE(node(u"VBSFunctionComments").children().empty());
        // Leaf texts are matched as the builder writes them; 753 is also a suffix row whose suffix
        // is empty.
        EXPECT_EQ(toUtf8(leafOf(u"VBSFunctionStrings", "Rigth()").tag()), "753");
        EXPECT_EQ(toUtf8(leafOf(u"VBSFunctionMath", "Sin()").tag()), "765");
        EXPECT_EQ(text(*node(u"VBSFunctionVariants").children().back()), "VarType()");
    }
}

// Leaves stand in the order listed and carry the numbers listed, whatever their order.
TEST_F(CatalogueFixture, LeavesKeepTheirOrderAndNumbers) {
    // Positions and numbers are checked separately, because numbers do not rise with position: in
    // ASP, If is 814 at index 4, before Include, 813, at index 5.
    load(2, true);
    choose("JavaScript1.2");
    struct Case {
        const char16_t* parent;
        std::string text, tag;
        size_t index;
    };
    for (const auto& c : {
             Case{u"ASP", "If", "814", 4},
             Case{u"ASP", "Include", "813", 5},
             Case{u"ASP", "<%= ... %>", "809", 0},
             Case{u"HtmlObjectWindow", "clearTimeout()", "841", 5},
             Case{u"HtmlObjectWindow", "closed", "833", 31},
             Case{u"HtmlObjectWindowParent", "name", "1041", 0},
             Case{u"HtmlObjectWindowTop", "name", "1065", 0},
             Case{u"HtmlObjectWindowDocumentLocation", "search", "978", 6},
             Case{u"HtmlObjectWindowDocumentLocation", "replace()", "977", 7},
             Case{u"HtmlObjectWindowDocumentFrames", "parent", "900", 3},
             Case{u"HtmlObjectWindowDocumentForms", "handleEvent()", "896", 6},
             Case{u"FF9", "length", "879", 1},
             Case{u"FF11", "select()", "882", 8},
             Case{u"JSObjectMathMethods", "max()", "481", 9},
             Case{u"JSObjectMathMethods", "min()", "480", 10},
             Case{u"JSObjectNumberProperty", "prototype", "495", 0},
             Case{u"JSReserved", "switch", "631", 34},
             Case{u"JSOperators", "?:", "576", 16},
             Case{u"NetCasterObject", "components", "1070", 0},
         }) {
        // at() throws std::out_of_range when the parent has fewer children than the index.
        const Node& n = *node(c.parent).children().at(c.index);
        EXPECT_EQ(text(n), c.text) << toUtf8(c.parent);
        EXPECT_EQ(toUtf8(n.tag()), c.tag) << c.text;
    }
    choose("VBScript");
    // The C++ literal "\\" is the one-character text of a single backslash.
    EXPECT_EQ(text(*node(u"VBSOperators").children().at(11)), "\\");
    EXPECT_EQ(toUtf8(node(u"VBSOperators").children().at(11)->tag()), "793");
    EXPECT_EQ(text(*node(u"VBSObjectTextStreamMethods").children().at(6)), "WriteLine()");
    // The text is checked exactly as the builder writes it.
    EXPECT_EQ(text(node(u"VBSObjectTextStream")), "TextTream");
}

// Pictures, as each row gives it; only the roots and the Netscape channel are expanded.
TEST_F(CatalogueFixture, PicturesAndExpansion) {
    load(2, true);
    choose("JavaScript1.2");
    // Pictures are kept as keys into the image list.
    auto image = [](const Node& n) { return toUtf8(n.image().toString()); };
    EXPECT_EQ(image(node(u"HtmlObject")), "Script");
    EXPECT_EQ(image(node(u"HtmlObjectWindowParent")), "ScriptProperty");
    EXPECT_EQ(image(leafOf(u"HtmlObjectWindowLocation", "replace()")), "ScriptMethod");
    // The same leaf text can take another picture under another parent: handleEvent() is
    // ScriptProperty under forms but ScriptMethod under FF1. The picture follows the row, not the
    // node's depth or kind.
    EXPECT_EQ(image(leafOf(u"HtmlObjectWindowDocumentForms", "handleEvent()")), "ScriptProperty");
    EXPECT_EQ(image(leafOf(u"FF1", "handleEvent()")), "ScriptMethod");
    EXPECT_EQ(image(leafOf(u"ASP", "Title")), "ScriptObject");
    EXPECT_EQ(image(leafOf(u"JSReserved", "void")), "ScriptProperty");
    EXPECT_EQ(image(node(u"NetCaster")), "Script");
    // Keys are collected, so an expanded leaf would add "" and fail the comparison.
    std::set<std::string> expanded;
    for (const Node* root : tree.roots())
        walk(*root, [&](const Node& n) {
            if (n.expanded())
                expanded.insert(key(n));
        });
    // ASP is a root but stays collapsed, and NetCaster is the only expanded node below a root.
    EXPECT_EQ(expanded, (std::set<std::string>{"HtmlObject", "JScript", "Netscape", "NetCaster"}));
}

// The script-tag mode is off, yet calling AddAspNodes directly still adds the ASP root, because
// only load checks the mode.
TEST_F(CatalogueFixture, LargeBuildersLeaveTheDefaultPointer) {
    controlSettings().Language = 2;
    scriptPadSettings().ScriptTagMode = false;
    Screen::setMousePointer(vbHourglass);
    AddAspNodes(tree);
    AddNetscapeNodes(tree); // no "HtmlObject": nothing of it is added
    // The ASP and Netscape builders leave the hourglass that was set before them.
    EXPECT_EQ(Screen::mousePointer(), vbHourglass);
    EXPECT_EQ(roots(), "ASP");
    AddHtmlObjectNodes(tree);
    // The HtmlObject builder, and the VBScript builder below, end with the default pointer
    // whatever it was before.
    EXPECT_EQ(Screen::mousePointer(), vbDefault);
    Screen::setMousePointer(vbHourglass);
    AddVBScriptNodes(tree);
    EXPECT_EQ(Screen::mousePointer(), vbDefault);
    // ASP stays first because it was added before HtmlObject.
    EXPECT_EQ(roots(), "ASP HtmlObject VBScript");
}

} // namespace
} // namespace zova::scrpad

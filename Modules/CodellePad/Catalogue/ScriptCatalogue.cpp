#include "ScriptCatalogue.h"

#include "../ScriptPadSettings.h"
#include "CatalogueRows.h"
#include "Modules/Common/ControlSettings.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Forms/TreeView.h"

#include <initializer_list>
#include <string>

namespace zova::scrpad {

using namespace forms;

namespace {

Variant keyVariant(const char16_t* key) {
    return key ? Variant(String(key)) : Variant::missing();
}

// Adds one row's node; a row that cannot be added is skipped, and with it its number and
// its expansion.
void addRow(TreeView& tree, const CatalogueNodeRow& row, int32_t language) {
    Place place = row.place;
    const char16_t* relative = row.relative;
    if (place == Place::LanguageRoot) {
        const bool beforeAsp = scriptPadSettings().ScriptTagMode;
        place = beforeAsp ? Place::Previous : Place::Top;
        relative = beforeAsp ? u"ASP" : nullptr;
    }
    Variant relationship = Variant::missing();
    if (place == Place::Child)
        relationship = Variant(tvwChild);
    else if (place == Place::Previous)
        relationship = Variant(tvwPrevious);
    else if (place == Place::Next)
        relationship = Variant(tvwNext);
    const char16_t* text = language == 1 || !row.text.english ? row.text.french : row.text.english;
    try {
        Node& node = tree.add(keyVariant(relative), relationship, keyVariant(row.key),
                              Variant(String(text)), Variant(String(row.image)));
        if (row.number != 0)
            node.setTag(fromUtf8(std::to_string(row.number)));
        if (row.expanded)
            node.setExpanded(true);
    } catch (const AutomationError&) {
        // Skipped, with everything that hangs below it.
    }
}

// Adds the rows of the tables in order; a row meant for one language setting only is
// added under that setting alone.
void addRows(TreeView& tree, std::initializer_list<std::span<const CatalogueNodeRow>> tables) {
    const int32_t language = controlSettings().Language;
    for (const auto& table : tables)
        for (const CatalogueNodeRow& row : table)
            if (row.language == 0 || row.language == language)
                addRow(tree, row, language);
}

void removeRoot(TreeView& tree, const char16_t* key) {
    try {
        tree.remove(Variant(String(key)));
    } catch (const AutomationError&) {
        // Not there: nothing to remove.
    }
}

// The hourglass while a large tree is built, the default pointer after it.
class Hourglass {
public:
    Hourglass() { Screen::setMousePointer(vbHourglass); }
    ~Hourglass() { Screen::setMousePointer(vbDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace

void AddHtmlObjectNodes(TreeView& tree) {
    Hourglass busy;
    addRows(tree,
            {htmlWindowRows(), htmlDocumentRows(), htmlFormsRows(), htmlDocumentCollectionRows()});
}

void AddAspNodes(TreeView& tree) {
    addRows(tree, {aspRows()});
}

void AddJScriptNodes(TreeView& tree) {
    Hourglass busy;
    removeRoot(tree, u"VBScript");
    addRows(tree, {jsObjectRows(), jsLanguageRows()});
}

void AddVBScriptNodes(TreeView& tree) {
    Hourglass busy;
    removeRoot(tree, u"JScript");
    removeRoot(tree, u"Netscape");
    addRows(tree, {vbsRows(), vbsFunctionRows(), vbsStatementRows()});
}

void AddNetscapeNodes(TreeView& tree) {
    addRows(tree, {netscapeRows()});
}

} // namespace zova::scrpad

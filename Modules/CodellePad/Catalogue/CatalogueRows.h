// The rows from which the catalogue builders fill the script dialog's tree: one node
// each, placed by the key of a node already in the tree. A category node has a key; a
// leaf has none and carries the number of its catalogue action, kept as decimal text in
// the node's Tag.
#pragma once

#include <cstdint>
#include <span>

namespace zova::scrpad {

// Where a row's node goes: the last child of the relative, right before or right after
// it, the last root, or (the language roots) before "ASP" in script-tag mode and the last
// root otherwise.
enum class Place : uint8_t { Child, Previous, Next, Top, LanguageRoot };

// A text in French and in English; a literal has no English text and reads the same in
// both languages.
struct TextPair {
    const char16_t* french;
    const char16_t* english = nullptr;
};

// The category texts that follow the language setting.
inline constexpr TextPair pairObjetsHtml{u"Objets Html", u"Html Object Model"};
inline constexpr TextPair pairObjet{u"Objet", u"Object"};
inline constexpr TextPair pairObjets{u"Objets", u"Objects"};
inline constexpr TextPair pairPropriete{u"Propriété", u"Property"};
inline constexpr TextPair pairProprietes{u"Propriétés", u"Properties"};
inline constexpr TextPair pairProprietets{u"Propriététs", u"Properties"};
inline constexpr TextPair pairMethode{u"Méthode", u"Method"};
inline constexpr TextPair pairMethodes{u"Méthodes", u"Methods"};
inline constexpr TextPair pairFonctions{u"Fonctions", u"Functions"};
inline constexpr TextPair pairInstructions{u"Instructions", u"Statements"};
inline constexpr TextPair pairOperateurs{u"Opérateurs", u"Operators"};
inline constexpr TextPair pairMotsReserves{u"Mots Réservés", u"Reserved Words"};

// The picture keys of the dialog's image list ScriptImages.
inline constexpr const char16_t* imgScript = u"Script";
inline constexpr const char16_t* imgObject = u"ScriptObject";
inline constexpr const char16_t* imgProperty = u"ScriptProperty";
inline constexpr const char16_t* imgMethod = u"ScriptMethod";

struct CatalogueNodeRow {
    const char16_t* relative = nullptr;
    Place place = Place::Child;
    const char16_t* key = nullptr; // none for a leaf
    TextPair text;
    const char16_t* image = imgObject;
    int16_t number = 0; // the catalogue action number; 0 for none
    bool expanded = false;
    int8_t language = 0; // 1 or 2: added under that language setting only

    constexpr CatalogueNodeRow expand() const {
        CatalogueNodeRow row = *this;
        row.expanded = true;
        return row;
    }
    constexpr CatalogueNodeRow withNumber(int16_t n) const {
        CatalogueNodeRow row = *this;
        row.number = n;
        return row;
    }
    constexpr CatalogueNodeRow onlyForLanguage(int8_t setting) const {
        CatalogueNodeRow row = *this;
        row.language = setting;
        return row;
    }
};

constexpr CatalogueNodeRow group(const char16_t* parent, const char16_t* key, TextPair text,
                                 const char16_t* image) {
    return {parent, Place::Child, key, text, image};
}
constexpr CatalogueNodeRow leaf(const char16_t* parent, const char16_t* text, int16_t number,
                                const char16_t* image) {
    return {parent, Place::Child, nullptr, {text}, image, number};
}
constexpr CatalogueNodeRow topRoot(const char16_t* key, TextPair text, const char16_t* image) {
    return {nullptr, Place::Top, key, text, image};
}
constexpr CatalogueNodeRow languageRoot(const char16_t* key, TextPair text, const char16_t* image) {
    return {nullptr, Place::LanguageRoot, key, text, image};
}
constexpr CatalogueNodeRow nextOf(const char16_t* sibling, const char16_t* key, TextPair text,
                                  const char16_t* image) {
    return {sibling, Place::Next, key, text, image};
}

// The tables, one per tree or part of a tree, in the order their builder adds them.
std::span<const CatalogueNodeRow> aspRows();
std::span<const CatalogueNodeRow> htmlWindowRows();
std::span<const CatalogueNodeRow> htmlDocumentRows();
std::span<const CatalogueNodeRow> htmlFormsRows();
std::span<const CatalogueNodeRow> htmlDocumentCollectionRows();
std::span<const CatalogueNodeRow> jsObjectRows();
std::span<const CatalogueNodeRow> jsLanguageRows();
std::span<const CatalogueNodeRow> vbsRows();
std::span<const CatalogueNodeRow> vbsFunctionRows();
std::span<const CatalogueNodeRow> vbsStatementRows();
std::span<const CatalogueNodeRow> netscapeRows();

} // namespace zova::scrpad

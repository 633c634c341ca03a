#include "ScriptCatalogue.h"

#include "../ScriptPadSettings.h"
#include "Modules/Common/ControlSettings.h"
#include "Platform/Forms/TreeView.h"

#include <string>

namespace zova::scrpad {

using namespace forms;

namespace {

// Adds one node; a row that fails is skipped.
Node* addNode(TreeView& tree, const Variant& relative, int16_t relationship, const String& key,
              const String& text, const char16_t* image, const String& tag = {}) {
    try {
        Node& node = tree.add(
            relative, relative.isMissing() ? Variant::missing() : Variant(relationship),
            key.empty() ? Variant::missing() : Variant(key), Variant(text), Variant(String(image)));
        node.setTag(tag);
        return &node;
    } catch (const AutomationError&) {
        return nullptr;
    }
}

void removeRoot(TreeView& tree, const char16_t* key) {
    try {
        tree.remove(Variant(String(key)));
    } catch (const AutomationError&) {
        // Not there: nothing to remove.
    }
}

// The language root stands just before the Active Server Pages in script-tag mode, as a
// root of its own otherwise.
void addLanguageRoot(TreeView& tree, const char16_t* key, const char16_t* text) {
    Node* root = scriptPadSettings().ScriptTagMode
                     ? addNode(tree, Variant(String(u"ASP")), tvwPrevious, key, text, u"Script")
                     : addNode(tree, Variant::missing(), 0, key, text, u"Script");
    if (root)
        root->setExpanded(true);
}

} // namespace

void AddHtmlObjectNodes(TreeView& tree) {
    const bool french = controlSettings().Language == 1;
    if (Node* root = addNode(tree, Variant::missing(), 0, u"HtmlObject",
                             french ? u"Objets Html" : u"Html Object Model", u"Script"))
        root->setExpanded(true);
}

void AddAspNodes(TreeView& tree) {
    static const char16_t* const leaves[] = {u"<%= ... %>",
                                             u"Application",
                                             u"Do While",
                                             u"Do While Not",
                                             u"Include",
                                             u"If",
                                             u"Request.Cookies",
                                             u"Request.Form",
                                             u"Request.QueryString",
                                             u"Request.ServerVariables",
                                             u"Response.Write",
                                             u"Server.CreateObject",
                                             u"Server.HTMLEncode",
                                             u"Server.MapPath",
                                             u"Server.Redirect",
                                             u"Server.URLEncode",
                                             u"Session",
                                             u"Title"};
    addNode(tree, Variant::missing(), 0, u"ASP", u"Active Server Pages", u"Script");
    int number = 809;
    for (const char16_t* leaf : leaves)
        addNode(tree, Variant(String(u"ASP")), tvwChild, {}, leaf, u"ScriptObject",
                fromUtf8(std::to_string(number++)));
}

void AddJScriptNodes(TreeView& tree) {
    removeRoot(tree, u"VBScript");
    addLanguageRoot(tree, u"JScript", u"JavaScript / JScript");
}

void AddVBScriptNodes(TreeView& tree) {
    removeRoot(tree, u"JScript");
    removeRoot(tree, u"Netscape");
    addLanguageRoot(tree, u"VBScript", u"Visual Basic Script");
}

void AddNetscapeNodes(TreeView& tree) {
    if (Node* node = addNode(tree, Variant(String(u"HtmlObject")), tvwNext, u"Netscape",
                             u"Netscape", u"Script"))
        node->setExpanded(true);
}

} // namespace zova::scrpad

// The builders of the script dialog's catalogue tree: the HTML object model, the Active
// Server Pages, and the subtree of the chosen language. A leaf bound to a catalogue
// action carries its number as decimal text in its Tag; roots and categories carry none.
#pragma once

namespace zova::forms {
class TreeView;
}

namespace zova::scrpad {

void AddHtmlObjectNodes(forms::TreeView& ScriptView);
void AddAspNodes(forms::TreeView& ScriptView);
void AddJScriptNodes(forms::TreeView& ScriptView);
void AddVBScriptNodes(forms::TreeView& ScriptView);
void AddNetscapeNodes(forms::TreeView& ScriptView);

} // namespace zova::scrpad

// One action of the author on a shown form (`author FORM ACTION...`), and how it is done.
#pragma once

#include "../Automation/Variant.h"

#include <functional>
#include <string>
#include <vector>

namespace zova::forms {

class Form;

struct AuthorAction {
    enum class Kind {
        Set,      // target, value
        Type,     // target, text
        Select,   // target, start, length
        Pick,     // target, text or index
        Option,   // target (CRunAt(1) or CServer)
        Check,    // target, 0 or 1
        Click,    // target
        DblClick, // target
        Node,     // target, texts of the path
        DblNode,  // target, texts of the path
        Tab,      // target, tab from 0
        Print,    // path: CTRL.Prop..., or a property of the form
        Focus,    //
        Spin,     // target, true for up
        Key,      // target, key code
        Close,    //
    };
    Kind kind;
    std::string target;
    std::vector<Variant> args = {};
};

// The action's word in a script ("set", "dblnode", ...), and back; none for an unknown word.
const char* actionWord(AuthorAction::Kind kind);
bool actionFromWord(std::string_view word, AuthorAction::Kind& kind);
// Key names of the `key` action: Delete, Back, Return, Escape, Left, Right, Home, End.
bool keyCodeFromName(std::string_view name, int16_t& code);

// What an action prints: a `print` line's path and value, or the focus.
struct ActionOutput {
    std::function<void(const std::string& path, const Variant& value)> printed;
    // The bare name of the control that has the focus ("CRunAt(0)"), "Nothing" for none.
    std::function<void(const std::string& name)> focused;
};

// Does the action on the form. Throws AuthorError when the action cannot be done (no such
// control, a disabled control, an item that is not there); a failure inside the handlers
// it runs comes out as it is.
void performAction(Form& form, const AuthorAction& action, const ActionOutput& out);

} // namespace zova::forms

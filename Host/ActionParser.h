// The words of one author action (`type CName "abc"`, as after `author FORM` in a script or
// at the terminal's prompt) read into the action, or what is wrong with them.
#pragma once

#include "ScriptTokens.h"

#include "Platform/Forms/AuthorAction.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zova::host {

struct ActionProblem {
    enum class Kind {
        NoAction,      // no word at all
        UnknownAction, // `word` is no action
        NotAName,      // `found`, quoted, stands where a name belongs
        Count,         // `word` takes `count` values
        NoControl,     // `word` needs a control
        NoPath,        // `word` (node, dblnode) needs the texts of the path
        NotUpOrDown,   // spin takes up or down, not `found`
        UnknownKey,    // `found` is no key name
        NotAValue,     // `found` is no value: no literal, and nothing the reader knows by name
    };
    Kind kind;
    std::string word;
    std::string found;
    size_t count = 0;
};

// The value of a token; none when the token means nothing as a value. It may throw
// AutomationError (a number out of range, a script's unknown variable).
using ValueReader = std::function<std::optional<Variant>(const Token&)>;

// The action that `words` write, the first word being the action's; values are read in
// order, once the number of words is right.
std::variant<forms::AuthorAction, ActionProblem> parseAction(const std::vector<Token>& words,
                                                             const ValueReader& value);

// The problem in words. `actions` names the actions where they are written ("author " in a
// script, "" at the terminal): "unknown author action clik", "type takes 1 value(s)".
std::string describe(const ActionProblem& problem, std::string_view actions);

} // namespace zova::host

/*
 * Reads the words of one author action into a forms::AuthorAction, or returns the first problem
 * found as an ActionProblem, which describe turns into a message. parseAction checks the verb
 * first, then the control name, then the number of words that kind takes. Values go through the
 * caller's reader only after that count is right, so a reader that throws never sees a word of a
 * wrongly sized action. Node paths take any number of values, while spin and key each turn their
 * one word into a bool or a key code.
 */
#include "ActionParser.h"

namespace zova::host {

namespace {

using forms::AuthorAction;
using K = AuthorAction::Kind;
using P = ActionProblem::Kind;

// A word that must be a name; the problem when it is quoted.
std::optional<ActionProblem> name(const Token& t, std::string& out) {
    // A quoted token is a text, not a name, so it is refused even when its text would match a
    // name.
    if (t.quoted)
        return ActionProblem{P::NotAName, {}, t.text};
    out = t.text;
    return std::nullopt;
}

} // namespace

std::variant<AuthorAction, ActionProblem> parseAction(const std::vector<Token>& words,
                                                      const ValueReader& value) {
    if (words.empty())
        return ActionProblem{P::NoAction, {}, {}};
    // Close is only a starting kind: actionFromWord sets the real one, and a failed lookup returns
    // before `a` is used.
    AuthorAction a{K::Close, {}};
    std::string verb;
    if (auto p = name(words[0], verb))
        return *p;
    if (!forms::actionFromWord(verb, a.kind))
        return ActionProblem{P::UnknownAction, verb, {}};
    auto takes = [&](size_t from, size_t count) -> std::optional<ActionProblem> {
        // Counts only the words after `from`: for `type CName "abc"`, 3 - 2 = 1 matches a count of
        // 1. Callers call this only when `from` is at most words.size(), so the subtraction cannot
        // wrap.
        if (words.size() - from != count)
            return ActionProblem{P::Count, verb, {}, count};
        return std::nullopt;
    };
    // The values from `from` on, each as the reader gives it.
    auto values = [&](size_t from) -> std::optional<ActionProblem> {
        for (size_t i = from; i < words.size(); ++i) {
            auto v = value(words[i]);
            if (!v)
                return ActionProblem{P::NotAValue, verb, words[i].text};
            // A node path keeps every value as its text, so a number in a path is stored as text;
            // the other kinds keep the value as the reader gave it.
            a.args.push_back(a.kind == K::Node || a.kind == K::DblNode ? Variant(v->toString())
                                                                       : std::move(*v));
        }
        return std::nullopt;
    };
    // Focus and Close take no control, so any word after the verb is a Count problem with count 0.
    if (a.kind == K::Focus || a.kind == K::Close) {
        if (auto p = takes(1, 0))
            return *p;
        return a;
    }
    // Every other kind needs the control's name as its second word.
    if (words.size() < 2)
        return ActionProblem{P::NoControl, verb, {}};
    if (auto p = name(words[1], a.target))
        return *p;
    const size_t rest = 2;
    std::optional<ActionProblem> problem;
    switch (a.kind) {
    case K::Option:
    case K::Click:
    case K::DblClick:
    case K::Print:
        problem = takes(rest, 0);
        break;
    case K::Set:
    case K::Type:
    case K::Pick:
    case K::Check:
    case K::Tab:
        problem = takes(rest, 1);
        if (!problem)
            problem = values(rest);
        break;
    case K::Select:
        problem = takes(rest, 2);
        if (!problem)
            problem = values(rest);
        break;
    case K::Node:
    case K::DblNode:
        // A path needs at least one text after the control but has no upper bound, so takes()
        // cannot check it.
        problem = words.size() == rest ? ActionProblem{P::NoPath, verb, {}} : values(rest);
        break;
    case K::Spin: {
        std::string way;
        problem = takes(rest, 1);
        if (!problem)
            problem = name(words[rest], way);
        if (!problem && way != "up" && way != "down")
            problem = ActionProblem{P::NotUpOrDown, verb, way};
        // The direction is stored as a bool: up gives true, down gives false.
        if (!problem)
            a.args.emplace_back(way == "up");
        break;
    }
    case K::Key: {
        std::string key;
        int16_t code = 0;
        problem = takes(rest, 1);
        if (!problem)
            problem = name(words[rest], key);
        if (!problem && !forms::keyCodeFromName(key, code))
            problem = ActionProblem{P::UnknownKey, verb, key};
        if (!problem)
            a.args.emplace_back(code);
        break;
    }
    // Already handled above; listed only so that the switch names every kind.
    case K::Focus:
    case K::Close:
        break;
    }
    if (problem)
        return *problem;
    return a;
}

std::string describe(const ActionProblem& p, std::string_view actions) {
    const std::string before(actions);
    switch (p.kind) {
    case P::NoAction:
        return "expected an action";
    case P::UnknownAction:
        return "unknown " + before + "action " + p.word;
    case P::NotAName:
        return "expected a name, found " + p.found;
    case P::Count:
        return before + p.word + " takes " + std::to_string(p.count) + " value(s)";
    case P::NoControl:
        return before + p.word + " needs a control";
    case P::NoPath:
        return before + p.word + " needs the texts of the path";
    case P::NotUpOrDown:
        return "spin takes up or down, not " + p.found;
    case P::UnknownKey:
        return "unknown key " + p.found;
    case P::NotAValue:
        return p.found + " is no value: write a text in double quotes, a number, true or false";
    }
    // Reached only for a kind outside the enumerators, giving an empty message.
    return {};
}

} // namespace zova::host

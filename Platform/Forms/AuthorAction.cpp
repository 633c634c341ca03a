#include "AuthorAction.h"

#include "Buttons.h"
#include "Form.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace zova::forms {

namespace {

using K = AuthorAction::Kind;

constexpr std::array<std::pair<K, const char*>, 16> words = {{
    {K::Set, "set"},
    {K::Type, "type"},
    {K::Select, "select"},
    {K::Pick, "pick"},
    {K::Option, "option"},
    {K::Check, "check"},
    {K::Click, "click"},
    {K::DblClick, "dblclick"},
    {K::Node, "node"},
    {K::DblNode, "dblnode"},
    {K::Tab, "tab"},
    {K::Print, "print"},
    {K::Focus, "focus"},
    {K::Spin, "spin"},
    {K::Key, "key"},
    {K::Close, "close"},
}};

constexpr std::array<std::pair<const char*, int16_t>, 8> keys = {{
    {"Delete", vbKeyDelete},
    {"Back", vbKeyBack},
    {"Return", vbKeyReturn},
    {"Escape", vbKeyEscape},
    {"Left", vbKeyLeft},
    {"Right", vbKeyRight},
    {"Home", vbKeyHome},
    {"End", vbKeyEnd},
}};

FormControl& controlOf(Form& form, const std::string& target) {
    if (FormControl* c = form.findWritten(target))
        return *c;
    // The name of a control array: its members are named with their index.
    std::string members;
    for (const auto& c : form.controls())
        if (c->index() >= 0 && form.findControl(target, c->index()) == c.get())
            members += (members.empty() ? "" : ", ") + c->displayName();
    if (!members.empty())
        throw AuthorError(form.name() + " has no control " + target + ": " + target +
                          " is an array, write one of " + members);
    throw AuthorError(form.name() + " has no control " + target);
}

// A control that the author works must be there for him: enabled and visible.
FormControl& usableControl(Form& form, const std::string& target) {
    FormControl& c = controlOf(form, target);
    if (!c.usable())
        throw AuthorError(form.name() + "." + target + " is disabled or hidden");
    return c;
}

std::vector<String> texts(const std::vector<Variant>& args) {
    std::vector<String> out;
    for (const auto& a : args)
        out.push_back(a.toString());
    return out;
}

const Variant& arg(const AuthorAction& a, size_t i) {
    if (i >= a.args.size())
        throw AuthorError(std::string("the action ") + actionWord(a.kind) + " needs more values");
    return a.args[i];
}

// The author's mistake of a number that the action cannot take.
AuthorError outOfRange(const AuthorAction& a, const Variant& v) {
    return AuthorError(std::string(actionWord(a.kind)) + " takes a whole number from 0 to " +
                       std::to_string(INT32_MAX) + ", not " + toUtf8(v.toString()));
}

// A whole number the action takes (an item, a tab, a position), read before any handler
// runs: one out of range is the author's mistake.
int32_t wholeArg(const AuthorAction& a, size_t i) {
    const Variant& v = arg(a, i);
    try {
        return v.toLong();
    } catch (const AutomationError& e) {
        if (e.number() != err::Overflow)
            throw;
        throw outOfRange(a, v);
    }
}

// The same for a number that is never negative (a position, a length): a negative one is
// the author's mistake too, never a run-time error of the control.
int32_t countArg(const AuthorAction& a, size_t i) {
    const int32_t n = wholeArg(a, i);
    if (n < 0)
        throw outOfRange(a, arg(a, i));
    return n;
}

// Reading a property runs no handler: a read that fails is the action's own failure.
Variant readForAuthor(const PropertyHolder& holder, std::string_view path) {
    try {
        return readPropertyPath(holder, path);
    } catch (const AuthorError&) {
        throw;
    } catch (const AutomationError& e) {
        throw AuthorError(e);
    }
}

// The property that says most of what a control holds.
std::string propertyToPrint(const FormControl& c) {
    for (const char* name : {"Text", "Value", "Caption", "ListIndex"}) {
        try {
            c.property(fromUtf8(name), Variant::missing());
            return name;
        } catch (const AutomationError&) {
        }
    }
    return "Visible";
}

void print(Form& form, const AuthorAction& a, const ActionOutput& out) {
    const std::string& path = a.target;
    auto dot = path.find('.');
    Variant value;
    bool masked = false;
    if (dot == std::string::npos) {
        if (const FormControl* c = form.findWritten(path))
            throw AuthorError(path + " is a control: print one of its properties, as print " +
                              path + "." + propertyToPrint(*c));
        value = readForAuthor(form, path);
    } else {
        FormControl& c = controlOf(form, path.substr(0, dot));
        std::string rest = path.substr(dot + 1);
        value = readForAuthor(c, rest);
        masked = c.masksText() && (equalsNoCase(std::string_view("Text"), fromUtf8(rest)) ||
                                   equalsNoCase(std::string_view("SelText"), fromUtf8(rest)));
    }
    if (masked)
        value = Variant(String(value.toString().size(), u'*'));
    if (out.printed)
        out.printed(path, value);
}

} // namespace

const char* actionWord(AuthorAction::Kind kind) {
    for (const auto& [k, w] : words)
        if (k == kind)
            return w;
    return "?";
}

bool actionFromWord(std::string_view word, AuthorAction::Kind& kind) {
    for (const auto& [k, w] : words)
        if (word == w) {
            kind = k;
            return true;
        }
    return false;
}

bool keyCodeFromName(std::string_view name, int16_t& code) {
    for (const auto& [n, c] : keys)
        if (equalsNoCase(std::string_view(n), fromUtf8(name))) {
            code = c;
            return true;
        }
    return false;
}

void performAction(Form& form, const AuthorAction& a, const ActionOutput& out) {
    switch (a.kind) {
    case K::Set:
        controlOf(form, a.target).authorSet(arg(a, 0));
        return;
    case K::Type: {
        FormControl& c = usableControl(form, a.target);
        if (c.canTakeFocus() && form.activeControl() != &c)
            form.moveFocusByKeyboard(&c);
        String chars = arg(a, 0).toString();
        for (size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n')
                ++i; // CR LF is one Enter
            c.typeChar(chars[i] == u'\n' ? u'\r' : chars[i]);
        }
        return;
    }
    case K::Select: {
        // Selecting with the mouse gives the box the focus first.
        FormControl& c = controlOf(form, a.target);
        const int32_t start = countArg(a, 0), length = countArg(a, 1);
        if (c.canTakeFocus() && c.usable() && form.activeControl() != &c)
            form.moveFocus(&c);
        c.selectText(start, length);
        return;
    }
    case K::Pick:
        usableControl(form, a.target)
            .pick(arg(a, 0).isNumeric() ? Variant(wholeArg(a, 0)) : arg(a, 0));
        return;
    case K::Option: {
        auto* option = dynamic_cast<OptionButton*>(&controlOf(form, a.target));
        if (!option)
            throw AuthorError(a.target + " is not an option button");
        option->click();
        return;
    }
    case K::Check:
        // Out of 0 and 1 either way: the check box says what it takes.
        controlOf(form, a.target)
            .check(static_cast<int16_t>(std::clamp<int32_t>(wholeArg(a, 0), -1, 2)));
        return;
    case K::Click:
        controlOf(form, a.target).click();
        return;
    case K::DblClick:
        usableControl(form, a.target).dblClick();
        return;
    case K::Node:
        usableControl(form, a.target).selectNodePath(texts(a.args));
        return;
    case K::DblNode:
        usableControl(form, a.target).dblClickNode(texts(a.args));
        return;
    case K::Tab:
        usableControl(form, a.target).switchTab(wholeArg(a, 0));
        return;
    case K::Print:
        print(form, a, out);
        return;
    case K::Focus:
        if (out.focused) {
            FormControl* c = form.activeControl();
            out.focused(c ? c->displayName() : "Nothing");
        }
        return;
    case K::Spin:
        usableControl(form, a.target).spin(arg(a, 0).toBool());
        return;
    case K::Key: {
        FormControl& c = usableControl(form, a.target);
        if (c.canTakeFocus() && form.activeControl() != &c)
            form.moveFocus(&c);
        c.pressKey(arg(a, 0).toInteger());
        return;
    }
    case K::Close:
        form.close();
        return;
    }
}

} // namespace zova::forms

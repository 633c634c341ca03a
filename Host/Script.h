// A host script: its lines parsed into tokens, and the commands that run them.
#pragma once

#include "ScriptTokens.h"

#include "Platform/Automation/Control.h"
#include "Platform/Forms/AuthorAction.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zova::forms {
class LiveView;
}

namespace zova::host {

struct Line {
    int number = 0;
    std::string command;
    std::vector<Token> args;
};

class Runner;

struct Command {
    size_t minArgs = 0;
    size_t maxArgs = 0; // SIZE_MAX: any number
    std::function<void(Runner&, const Line&)> run;
};

using CommandTable = std::map<std::string, Command, std::less<>>;

// The commands that need no form: doc, text, load, select, new, set, get, call, print,
// show, bag-save, bag-print, font, resize, pointer, clock, drive, trace-outside.
void addCoreCommands(CommandTable& table);
// The commands that answer dialogs: author, msgbox, pick-*, input.
void addFormCommands(CommandTable& table);

// Splits a script into lines of tokens. False with a message naming the line for a
// script that cannot be parsed.
bool parseScript(const std::string& text, const CommandTable& table, std::vector<Line>& lines,
                 std::string& error);

// A created control and the name it was created under.
struct HostedControl {
    std::string name;
    std::shared_ptr<Control> control;
};

class Runner {
public:
    Runner(const CommandTable& table, std::ostream& out);
    ~Runner();

    // Runs every line; a failing command prints an error line and the script goes on.
    void run(const std::vector<Line>& lines);

    void emit(const std::string& line);
    std::ostream& out() { return out_; }

    std::map<std::string, Variant>& variables() { return vars_; }
    // A literal or the value of a variable; 5 for an unknown name.
    Variant value(const Token& t) const;
    // The object held by a variable; 424 when it holds none.
    ObjectRef object(const std::string& name) const;
    String& ambientFont() { return ambientFont_; }
    std::vector<HostedControl>& controls() { return controls_; }
    // Ends every control created by the script, in reverse order.
    void terminateAll();

private:
    const CommandTable& table_;
    std::ostream& out_;
    // Before the variables: the controls they hold read it through their sites until
    // they are gone.
    String ambientFont_ = u"MS Sans Serif";
    std::map<std::string, Variant> vars_;
    std::vector<HostedControl> controls_;
};

// Makes the scripted presenter current for one run: forms, message boxes, input boxes
// and pickers are answered from what author, msgbox, pick-* and input queued, and the
// transcript lines go through the runner.
class DialogSession {
public:
    explicit DialogSession(Runner& runner);
    ~DialogSession();
    DialogSession(const DialogSession&) = delete;
    DialogSession& operator=(const DialogSession&) = delete;
    // Shows the forms in windows as the script works them, and lets the person answer
    // what the script leaves unanswered.
    void watch(forms::LiveView& windows);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A token's value as a literal: a quoted string, a number, true or false; none for a name.
// Throws AutomationError for a token that starts as a number and is none (6 when it is
// out of range, 5 when it is malformed).
std::optional<Variant> literalValue(const Token& t);

// A command argument that the host cannot use: an error line, the script goes on.
[[noreturn]] void badArgument(const std::string& what);

} // namespace zova::host

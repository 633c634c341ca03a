// The commands that answer dialogs: author, msgbox, pick-*, input.
#include "ActionParser.h"
#include "Script.h"
#include "ValueText.h"

#include "Platform/Forms/FormControl.h"
#include "Platform/Forms/ScriptedPresenter.h"

#include <climits>

namespace zova::host {

namespace {

// The upper bound in a command's entry that stands for no limit, so `author` takes two arguments
// or more.
constexpr size_t Any = SIZE_MAX;
using forms::AuthorAction;
using forms::ScriptedPresenter;

// Every dialog command goes through this, so in a run whose presenter is not a ScriptedPresenter
// each one fails with the same badArgument message.
ScriptedPresenter& scripted() {
    auto* p = dynamic_cast<ScriptedPresenter*>(&forms::presenter());
    if (!p)
        badArgument("no scripted presenter answers the dialogs of this run");
    return *p;
}

// Names such as form names and message box answers must be bare tokens; a quoted token is refused
// rather than taken as text.
std::string word(const Token& t) {
    if (t.quoted)
        badArgument("expected a name, found " + t.text);
    return t.text;
}

// `author FORM ACTION ARGS...` as the action to queue.
AuthorAction queuedAction(Runner& r, const Line& l) {
    // The first argument is the form name, which the command passes on by itself, so the action is
    // parsed from the remaining tokens, each value looked up through the runner.
    const std::vector<Token> words(l.args.begin() + 1, l.args.end());
    auto parsed =
        parseAction(words, [&r](const Token& t) -> std::optional<Variant> { return r.value(t); });
    // A parse problem is described with "author " in front; otherwise the variant holds the
    // action.
    if (const auto* problem = std::get_if<ActionProblem>(&parsed))
        badArgument(describe(*problem, "author "));
    return std::get<AuthorAction>(parsed);
}

// The token's value must have string type; a number or other value is refused, not turned into
// text.
String path(Runner& r, const Token& t) {
    Variant v = r.value(t);
    if (v.type() != VarType::String)
        badArgument("expected a path in double quotes, found " + t.text);
    return v.toString();
}

} // namespace

// The scope is given the presenter, so it is declared after it: members are built in order and
// destroyed in reverse, so the scope never outlives the presenter it holds.
struct DialogSession::Impl {
    explicit Impl(Runner& r)
        : presenter({[&r](const std::string& line) { r.emit(line); }, formatValue}),
          scope(presenter) {}
    ScriptedPresenter presenter;
    forms::PresenterScope scope;
};

DialogSession::DialogSession(Runner& runner) : impl_(std::make_unique<Impl>(runner)) {}
DialogSession::~DialogSession() = default;

// The presenter keeps the view's address, so `windows` must stay alive while it may be used.
void DialogSession::watch(forms::LiveView& windows) {
    impl_->presenter.setLiveView(&windows);
}

void addFormCommands(CommandTable& t) {
    t["author"] = {2, Any, [](Runner& r, const Line& l) {
                       scripted().queue(word(l.args[0]), queuedAction(r, l));
                   }};
    t["msgbox"] = {1, 1, [](Runner&, const Line& l) {
                       // Unknown answer names give no value and are refused with the token as
                       // written.
                       auto answer = forms::answerFromName(word(l.args[0]));
                       if (!answer)
                           badArgument("unknown message box answer " + l.args[0].text);
                       scripted().queueMessageBoxAnswer(*answer);
                   }};
    t["pick-file"] = {1, 1, [](Runner& r, const Line& l) {
                          scripted().queuePick(ScriptedPresenter::PickKind::File,
                                               Variant(path(r, l.args[0])));
                      }};
    t["pick-folder"] = {1, 1, [](Runner& r, const Line& l) {
                            scripted().queuePick(ScriptedPresenter::PickKind::Folder,
                                                 Variant(path(r, l.args[0])));
                        }};
    t["pick-color"] = {1, 1, [](Runner& r, const Line& l) {
                           // Any numeric value is accepted and queued as a long.
                           Variant v = r.value(l.args[0]);
                           if (!v.isNumeric())
                               badArgument("expected a colour number, found " + l.args[0].text);
                           scripted().queuePick(ScriptedPresenter::PickKind::Color,
                                                Variant(v.toLong()));
                       }};
    t["pick-cancel"] = {0, 0, [](Runner&, const Line&) {
                            scripted().queuePick(ScriptedPresenter::PickKind::Cancel);
                        }};
    t["input"] = {1, 1, [](Runner& r, const Line& l) {
                      // Any value is queued as its text; input-cancel queues no value, standing
                      // for a cancelled input.
                      scripted().queueInput(r.value(l.args[0]).toString());
                  }};
    t["input-cancel"] = {0, 0, [](Runner&, const Line&) { scripted().queueInput(std::nullopt); }};
}

} // namespace zova::host

// The commands that answer dialogs: author, msgbox, pick-*, input.
#include "Script.h"
#include "ValueText.h"

#include "Platform/Forms/FormControl.h"
#include "Platform/Forms/ScriptedPresenter.h"

#include <climits>
#include <sstream>

namespace zova::host {

namespace {

constexpr size_t Any = SIZE_MAX;
using forms::AuthorAction;
using forms::ScriptedPresenter;
using K = AuthorAction::Kind;

ScriptedPresenter& scripted() {
    auto* p = dynamic_cast<ScriptedPresenter*>(&forms::presenter());
    if (!p)
        badArgument("no scripted presenter answers the dialogs of this run");
    return *p;
}

std::string word(const Token& t) {
    if (t.quoted)
        badArgument("expected a name, found " + t.text);
    return t.text;
}

void expectArgs(const Line& l, size_t from, size_t count, const std::string& what) {
    if (l.args.size() - from != count)
        badArgument("author " + what + " takes " + std::to_string(count) + " value(s)");
}

// `author FORM ACTION ARGS...` as the action to queue.
AuthorAction parseAction(Runner& r, const Line& l) {
    AuthorAction a{K::Close, {}};
    std::string verb = word(l.args[1]);
    if (!forms::actionFromWord(verb, a.kind))
        badArgument("unknown author action " + verb);
    if (a.kind == K::Focus || a.kind == K::Close) {
        expectArgs(l, 2, 0, verb);
        return a;
    }
    if (l.args.size() < 3)
        badArgument("author " + verb + " needs a control");
    a.target = word(l.args[2]);
    const size_t rest = 3;
    switch (a.kind) {
    case K::Option:
    case K::Click:
    case K::DblClick:
    case K::Print:
        expectArgs(l, rest, 0, verb);
        break;
    case K::Set:
    case K::Type:
    case K::Pick:
    case K::Check:
    case K::Tab:
        expectArgs(l, rest, 1, verb);
        a.args.push_back(r.value(l.args[rest]));
        break;
    case K::Select:
        expectArgs(l, rest, 2, verb);
        a.args = {r.value(l.args[rest]), r.value(l.args[rest + 1])};
        break;
    case K::Node:
    case K::DblNode:
        if (l.args.size() == rest)
            badArgument("author " + verb + " needs the texts of the path");
        for (size_t i = rest; i < l.args.size(); ++i)
            a.args.push_back(Variant(r.value(l.args[i]).toString()));
        break;
    case K::Spin: {
        expectArgs(l, rest, 1, verb);
        std::string way = word(l.args[rest]);
        if (way != "up" && way != "down")
            badArgument("spin takes up or down, not " + way);
        a.args.emplace_back(way == "up");
        break;
    }
    case K::Key: {
        expectArgs(l, rest, 1, verb);
        int16_t code = 0;
        if (!forms::keyCodeFromName(word(l.args[rest]), code))
            badArgument("unknown key " + l.args[rest].text);
        a.args.emplace_back(code);
        break;
    }
    case K::Focus:
    case K::Close:
        break;
    }
    return a;
}

String path(Runner& r, const Token& t) {
    Variant v = r.value(t);
    if (v.type() != VarType::String)
        badArgument("expected a path in double quotes, found " + t.text);
    return v.toString();
}

} // namespace

struct DialogSession::Impl {
    explicit Impl(Runner& r)
        : presenter({[&r](const std::string& line) { r.emit(line); }, formatValue}),
          scope(presenter) {}
    ScriptedPresenter presenter;
    forms::PresenterScope scope;
};

DialogSession::DialogSession(Runner& runner) : impl_(std::make_unique<Impl>(runner)) {}
DialogSession::~DialogSession() = default;

void DialogSession::watch(forms::LiveView& windows) {
    impl_->presenter.setLiveView(&windows);
}

forms::AuthorAction parseAuthorAction(const std::string& text) {
    CommandTable table;
    table["author"] = {2, Any, nullptr};
    std::vector<Line> lines;
    std::string error;
    if (!parseScript("author FORM " + text, table, lines, error) || lines.size() != 1)
        badArgument(error.empty() ? "expected an action" : error.substr(error.find(':') + 2));
    std::ostringstream none;
    Runner runner(table, none);
    return parseAction(runner, lines[0]);
}

void addFormCommands(CommandTable& t) {
    t["author"] = {2, Any, [](Runner& r, const Line& l) {
                       scripted().queue(word(l.args[0]), parseAction(r, l));
                   }};
    t["msgbox"] = {1, 1, [](Runner&, const Line& l) {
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
                      scripted().queueInput(r.value(l.args[0]).toString());
                  }};
    t["input-cancel"] = {0, 0, [](Runner&, const Line&) { scripted().queueInput(std::nullopt); }};
}

} // namespace zova::host

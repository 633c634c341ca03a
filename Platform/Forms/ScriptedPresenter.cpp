#include "ScriptedPresenter.h"

#include "Form.h"

namespace zova::forms {

namespace {

std::string formKey(std::string_view form) {
    return toUtf8(toLowerAscii(fromUtf8(form)));
}

std::string plainFormat(const Variant& v) {
    if (v.type() == VarType::String)
        return "\"" + toUtf8(v.toString()) + "\"";
    if (v.isEmpty())
        return "<empty>";
    if (v.isObject())
        return "<object>";
    if (v.type() == VarType::Boolean)
        return v.toBool() ? "true" : "false";
    return toUtf8(v.toString());
}

const char* pickWord(ScriptedPresenter::PickKind k) {
    switch (k) {
    case ScriptedPresenter::PickKind::File:
        return "a file";
    case ScriptedPresenter::PickKind::Color:
        return "a colour";
    case ScriptedPresenter::PickKind::Folder:
        return "a folder";
    case ScriptedPresenter::PickKind::Cancel:
        break;
    }
    return "a cancel";
}

} // namespace

ScriptedPresenter::ScriptedPresenter() : ScriptedPresenter(Output{}) {}

ScriptedPresenter::ScriptedPresenter(Output out) : out_(std::move(out)) {}

ScriptedPresenter::~ScriptedPresenter() {
    if (fail_)
        check();
}

void ScriptedPresenter::fail(const std::string& what) {
    if (fail_)
        fail_(what);
}

void ScriptedPresenter::emit(const std::string& line) {
    if (out_.line)
        out_.line(line);
}

std::string ScriptedPresenter::fmt(const Variant& v) {
    return out_.format ? out_.format(v) : plainFormat(v);
}

void ScriptedPresenter::queue(const std::string& form, AuthorAction action) {
    forms_[formKey(form)].push_back({std::move(action), nullptr});
}

void ScriptedPresenter::queuePick(PickKind kind, Variant answer) {
    picks_.push_back({kind, std::move(answer)});
}

ScriptedPresenter::Author& ScriptedPresenter::Author::add(AuthorAction::Kind kind,
                                                          std::string target,
                                                          std::vector<Variant> args) {
    p_.queue(form_, AuthorAction{kind, std::move(target), std::move(args)});
    return *this;
}

using A = ScriptedPresenter::Author;
using K = AuthorAction::Kind;
A& A::set(std::string c, Variant v) {
    return add(K::Set, std::move(c), {std::move(v)});
}
A& A::type(std::string c, String s) {
    return add(K::Type, std::move(c), {Variant(std::move(s))});
}
A& A::select(std::string c, int32_t start, int32_t length) {
    return add(K::Select, std::move(c), {Variant(start), Variant(length)});
}
A& A::pick(std::string c, Variant item) {
    return add(K::Pick, std::move(c), {std::move(item)});
}
A& A::option(std::string c) {
    return add(K::Option, std::move(c), {});
}
A& A::check(std::string c, int16_t v) {
    return add(K::Check, std::move(c), {Variant(v)});
}
A& A::click(std::string c) {
    return add(K::Click, std::move(c), {});
}
A& A::dblclick(std::string c) {
    return add(K::DblClick, std::move(c), {});
}
A& A::node(std::string c, std::vector<String> path) {
    std::vector<Variant> args(path.begin(), path.end());
    return add(K::Node, std::move(c), std::move(args));
}
A& A::dblnode(std::string c, std::vector<String> path) {
    std::vector<Variant> args(path.begin(), path.end());
    return add(K::DblNode, std::move(c), std::move(args));
}
A& A::tab(std::string c, int32_t t) {
    return add(K::Tab, std::move(c), {Variant(t)});
}
A& A::print(std::string path) {
    return add(K::Print, std::move(path), {});
}
A& A::focus() {
    return add(K::Focus, {}, {});
}
A& A::spin(std::string c, bool up) {
    return add(K::Spin, std::move(c), {Variant(up)});
}
A& A::key(std::string c, int16_t code) {
    return add(K::Key, std::move(c), {Variant(code)});
}
A& A::close() {
    return add(K::Close, {}, {});
}
A& A::run(std::function<void(Form&)> step) {
    p_.forms_[formKey(form_)].push_back({AuthorAction{K::Focus, {}, {}}, std::move(step)});
    return *this;
}

bool ScriptedPresenter::check() {
    bool clean = true;
    for (auto& [form, steps] : forms_) {
        if (!steps.empty())
            fail(std::to_string(steps.size()) + " action(s) for " + form + " were never used");
        clean = clean && steps.empty();
    }
    forms_.clear();
    if (!answers_.empty())
        fail(std::to_string(answers_.size()) + " message box answer(s) were never used");
    if (!inputs_.empty())
        fail(std::to_string(inputs_.size()) + " input box answer(s) were never used");
    if (!picks_.empty())
        fail(std::to_string(picks_.size()) + " picker answer(s) were never used");
    clean = clean && answers_.empty() && inputs_.empty() && picks_.empty();
    answers_.clear();
    inputs_.clear();
    picks_.clear();
    return clean;
}

void ScriptedPresenter::runModal(Form& form) {
    emit("form " + form.name());
    auto& steps = forms_[formKey(form.name())];
    if (steps.empty() && !live_)
        fail("the form " + form.name() + " was shown, with no action queued for it");
    ActionOutput out;
    out.printed = [&](const std::string& path, const Variant& value) {
        emit(form.name() + "." + path + " = " + fmt(value));
    };
    out.focused = [&](const std::string& name) { emit(form.name() + ".ActiveControl = " + name); };
    struct Shown {
        LiveView* live;
        Form& form;
        ~Shown() {
            if (live)
                live->closed(form);
        }
    } shown{live_, form};
    if (live_)
        live_->opened(form);
    while (form.visible()) {
        if (steps.empty()) {
            if (live_) {
                live_->takeOver(form);
                return;
            }
            emit("unanswered " + form.name());
            closeUnattended(form);
            return;
        }
        Step step = std::move(steps.front());
        steps.pop_front();
        try {
            if (step.run)
                step.run(form);
            else
                performAction(form, step.action, out);
        } catch (const AuthorError& e) {
            fail("author " + form.name() + " " + actionWord(step.action.kind) + ": " +
                 toUtf8(e.description()));
            emit("error " + std::to_string(e.number()) + " " + fmt(Variant(e.description())));
        } catch (const std::exception& e) {
            reportHandlerFailure(e);
        }
        if (live_ && form.visible())
            live_->acted(form);
    }
}

int16_t ScriptedPresenter::messageBox(StringView title, StringView text, int32_t style) {
    int16_t answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else if (live_) {
        answer = live_->person().messageBox(title, text, style);
    } else {
        fail("a message box nobody expected: \"" + toUtf8(text) + "\"");
        answer = firstButton(style);
    }
    emit("msgbox " + fmt(Variant(String(title))) + " " + fmt(Variant(String(text))) + " " +
         std::to_string(style) + " -> " + answerName(answer));
    return answer;
}

std::optional<String> ScriptedPresenter::inputBox(StringView title, StringView prompt,
                                                  StringView defaultText) {
    std::optional<String> answer;
    if (!inputs_.empty()) {
        answer = inputs_.front();
        inputs_.pop_front();
    } else if (live_) {
        answer = live_->person().inputBox(title, prompt, defaultText);
    } else {
        fail("an input box nobody expected: \"" + toUtf8(prompt) + "\"");
    }
    emit("inputbox " + fmt(Variant(String(title))) + " " + fmt(Variant(String(prompt))) + " -> " +
         (answer ? fmt(Variant(*answer)) : std::string("cancel")));
    return answer;
}

std::optional<ScriptedPresenter::Pick> ScriptedPresenter::nextPick(PickKind wanted,
                                                                   const char* what) {
    if (picks_.empty()) {
        fail(std::string("a ") + what + " picker nobody expected");
        return {};
    }
    Pick p = std::move(picks_.front());
    picks_.pop_front();
    if (p.kind == PickKind::Cancel)
        return {};
    if (p.kind != wanted) {
        fail(std::string("a ") + what + " picker was answered with " + pickWord(p.kind));
        return {};
    }
    return p;
}

std::optional<String> ScriptedPresenter::pickFile(const FileRequest& request) {
    if (live_ && picks_.empty())
        return live_->person().pickFile(request);
    auto p = nextPick(PickKind::File, "file");
    return p ? std::optional<String>(p->answer.toString()) : std::nullopt;
}

std::optional<int32_t> ScriptedPresenter::pickColor(int32_t initial, int32_t flags) {
    if (live_ && picks_.empty())
        return live_->person().pickColor(initial, flags);
    auto p = nextPick(PickKind::Color, "colour");
    return p ? std::optional<int32_t>(p->answer.toLong()) : std::nullopt;
}

std::optional<String> ScriptedPresenter::pickFolder(StringView title, StringView initial,
                                                    int32_t language) {
    if (live_ && picks_.empty())
        return live_->person().pickFolder(title, initial, language);
    auto p = nextPick(PickKind::Folder, "folder");
    return p ? std::optional<String>(p->answer.toString()) : std::nullopt;
}

} // namespace zova::forms

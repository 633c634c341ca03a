// The presenter that plays the author from queued answers: the actions for each form
// class, message box answers, input box answers, picker answers. It prints what happened
// as the host's transcript lines. With a failure hook (unit tests) it fails on a form, a
// message box, an input box or a picker nobody expected, and, at check(), on queued
// answers left unused.
#pragma once

#include "AuthorAction.h"
#include "Presenter.h"

#include <deque>
#include <map>
#include <optional>

namespace zova::forms {

// Windows that show what a script does as it does it, and let a person take over where the
// script's answers run out (`zova run --gui`).
class LiveView {
public:
    virtual ~LiveView() = default;
    // The form is shown; then after each action the window shows the model again.
    virtual void opened(Form& form) = 0;
    virtual void acted(Form& form) = 0;
    // No action is left for the form: the person works it until it hides.
    virtual void takeOver(Form& form) = 0;
    virtual void closed(Form& form) = 0;
    // Asks the person the questions the script left unanswered.
    virtual Presenter& person() = 0;
};

class ScriptedPresenter : public Presenter {
public:
    struct Output {
        // One transcript line.
        std::function<void(const std::string&)> line;
        // A value as the transcript prints it.
        std::function<std::string(const Variant&)> format;
    };

    // Prints nowhere, formats plainly.
    ScriptedPresenter();
    explicit ScriptedPresenter(Output out);
    ~ScriptedPresenter() override;

    // Unit tests: what went wrong, for the test to fail with.
    void setFailureHook(std::function<void(const std::string&)> fail) { fail_ = std::move(fail); }
    // Shows the forms and asks the person what the queues do not answer; none: nobody.
    void setLiveView(LiveView* live) { live_ = live; }

    // Queues for the next modal show of the form class.
    void queue(const std::string& form, AuthorAction action);
    void queueMessageBoxAnswer(int16_t answer) { answers_.push_back(answer); }
    void queueInput(std::optional<String> text) { inputs_.push_back(std::move(text)); }
    enum class PickKind { File, Color, Folder, Cancel };
    void queuePick(PickKind kind, Variant answer = {});

    // A builder for tests: p.author("frmX").type("CFor", u"i").click("cmdOk").
    class Author {
    public:
        Author(ScriptedPresenter& p, std::string form) : p_(p), form_(std::move(form)) {}
        Author& set(std::string ctrl, Variant value);
        Author& type(std::string ctrl, String chars);
        Author& select(std::string ctrl, int32_t start, int32_t length);
        Author& pick(std::string ctrl, Variant item);
        Author& option(std::string ctrl);
        Author& check(std::string ctrl, int16_t value);
        Author& click(std::string ctrl);
        Author& dblclick(std::string ctrl);
        Author& node(std::string ctrl, std::vector<String> path);
        Author& dblnode(std::string ctrl, std::vector<String> path);
        Author& tab(std::string ctrl, int32_t tab);
        Author& print(std::string path);
        Author& focus();
        Author& spin(std::string ctrl, bool up);
        Author& key(std::string ctrl, int16_t keyCode);
        Author& close();
        // Runs a test's own code on the shown form, as one action.
        Author& run(std::function<void(Form&)> step);

    private:
        Author& add(AuthorAction::Kind kind, std::string target, std::vector<Variant> args);
        ScriptedPresenter& p_;
        std::string form_;
    };
    Author author(std::string form) { return Author(*this, std::move(form)); }

    // Reports every queued answer left unused through the failure hook and forgets them;
    // True when there was none.
    bool check();

    void runModal(Form& form) override;
    int16_t messageBox(StringView title, StringView text, int32_t style) override;
    std::optional<String> inputBox(StringView title, StringView prompt,
                                   StringView defaultText) override;
    std::optional<String> pickFile(const FileRequest& request) override;
    std::optional<int32_t> pickColor(int32_t initial, int32_t flags) override;
    std::optional<String> pickFolder(StringView title, StringView initial,
                                     int32_t language) override;

private:
    struct Step {
        AuthorAction action;
        std::function<void(Form&)> run;
    };
    struct Pick {
        PickKind kind;
        Variant answer;
    };
    void fail(const std::string& what);
    void emit(const std::string& line);
    std::string fmt(const Variant& v);
    std::optional<Pick> nextPick(PickKind wanted, const char* what);

    Output out_;
    std::function<void(const std::string&)> fail_;
    std::map<std::string, std::deque<Step>, std::less<>> forms_;
    std::deque<int16_t> answers_;
    std::deque<std::optional<String>> inputs_;
    std::deque<Pick> picks_;
    LiveView* live_ = nullptr;
};

} // namespace zova::forms

#include "Presenter.h"

#include "../Automation/AutomationError.h"
#include "Form.h"

#include <atomic>
#include <utility>

namespace zova::forms {

namespace {

// Answers every question with its first answer, cancels every picker and closes every
// form at once: what runs when nobody is there to ask.
class QuietPresenter : public Presenter {
public:
    void runModal(Form& form) override { closeUnattended(form); }
    int16_t messageBox(StringView, StringView, int32_t style) override {
        return firstButton(style);
    }
    std::optional<String> inputBox(StringView, StringView, StringView) override { return {}; }
    std::optional<String> pickFile(const FileRequest&) override { return {}; }
    std::optional<int32_t> pickColor(int32_t, int32_t) override { return {}; }
    std::optional<String> pickFolder(StringView, StringView, int32_t) override { return {}; }
};

QuietPresenter quiet;
// The default of the threads that made no presenter current: any thread may set it.
std::atomic<Presenter*> processDefault = nullptr;
// The presenter of the thread's forms and dialogs, as the thread's scopes nest.
thread_local Presenter* current = nullptr;

} // namespace

std::vector<FileType> fileTypes(StringView filter) {
    std::vector<String> parts;
    for (size_t from = 0;;) {
        size_t bar = filter.find(u'|', from);
        parts.emplace_back(filter.substr(from, bar == StringView::npos ? bar : bar - from));
        if (bar == StringView::npos)
            break;
        from = bar + 1;
    }
    std::vector<FileType> out;
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        out.push_back({parts[i], parts[i + 1]});
    return out;
}

Presenter& presenter() {
    if (current)
        return *current;
    Presenter* p = processDefault;
    return p ? *p : quiet;
}

Presenter* setPresenter(Presenter* p) {
    return std::exchange(current, p);
}

Presenter* setDefaultPresenter(Presenter* p) {
    return processDefault.exchange(p);
}

int16_t MsgBox(StringView prompt, int32_t buttons, StringView title) {
    return presenter().messageBox(title.empty() ? StringView(applicationTitle) : title, prompt,
                                  buttons);
}

String InputBox(StringView prompt, StringView title, StringView defaultText) {
    auto answer = presenter().inputBox(title.empty() ? StringView(applicationTitle) : title, prompt,
                                       defaultText);
    return answer ? *answer : String();
}

void reportHandlerFailure(const std::exception& failure) {
    String text;
    if (const auto* e = dynamic_cast<const AutomationError*>(&failure))
        text = u"Run-time error '" + fromUtf8(std::to_string(e->number())) + u"':\r\n\r\n" +
               e->description();
    else
        text = u"Run-time error:\r\n\r\n" + fromUtf8(failure.what());
    presenter().messageBox(applicationTitle, text, vbCritical);
}

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportHandlerFailure(e);
    }
}

void closeUnattended(Form& form) {
    runHandler([&] { form.close(); });
    if (form.visible())
        form.hide();
}

} // namespace zova::forms

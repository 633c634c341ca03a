#include "Presenter.h"

#include "../Automation/AutomationError.h"
#include "Form.h"

#include <array>
#include <atomic>

namespace zova::forms {

namespace {

// Answers every question with its first answer, cancels every picker and closes every
// form at once: what runs when nobody is there to ask.
class QuietPresenter : public Presenter {
public:
    void runModal(Form& form) override {
        runHandler([&] { form.close(); });
        if (form.visible())
            form.hide();
    }
    int16_t messageBox(StringView, StringView, int32_t style) override {
        return firstButton(style);
    }
    std::optional<String> inputBox(StringView, StringView, StringView) override { return {}; }
    std::optional<String> pickFile(const FileRequest&) override { return {}; }
    std::optional<int32_t> pickColor(int32_t, int32_t) override { return {}; }
    std::optional<String> pickFolder(StringView, StringView) override { return {}; }
};

QuietPresenter quiet;
// The process's presenter: any thread may make one current.
std::atomic<Presenter*> current = nullptr;

constexpr std::array<const char*, 8> names = {nullptr, "ok",     "cancel", "abort",
                                              "retry", "ignore", "yes",    "no"};

} // namespace

int16_t firstButton(int32_t style) {
    switch (style & 7) {
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNoCancel:
    case vbYesNo:
        return vbYes;
    case vbRetryCancel:
        return vbRetry;
    default:
        return vbOK;
    }
}

bool styleHasButton(int32_t style, int16_t answer) {
    switch (style & 7) {
    case vbOKOnly:
        return answer == vbOK;
    case vbOKCancel:
        return answer == vbOK || answer == vbCancel;
    case vbAbortRetryIgnore:
        return answer == vbAbort || answer == vbRetry || answer == vbIgnore;
    case vbYesNoCancel:
        return answer == vbYes || answer == vbNo || answer == vbCancel;
    case vbYesNo:
        return answer == vbYes || answer == vbNo;
    case vbRetryCancel:
        return answer == vbRetry || answer == vbCancel;
    default:
        return false;
    }
}

const char* answerName(int16_t answer) {
    return answer >= 1 && answer <= 7 ? names[static_cast<size_t>(answer)] : nullptr;
}

std::optional<int16_t> answerFromName(std::string_view name) {
    for (int16_t i = 1; i <= 7; ++i)
        if (name == names[static_cast<size_t>(i)])
            return i;
    return {};
}

Presenter& presenter() {
    Presenter* p = current;
    return p ? *p : quiet;
}

Presenter* setPresenter(Presenter* p) {
    return current.exchange(p);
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

} // namespace zova::forms

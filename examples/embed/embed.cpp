// A small editor that embeds a Zova control: it starts the platform, creates the JavaScript
// wizards by ProgID, lends them its document, answers their dialogs through a presenter of
// its own and prints the events and the document that results.
#include <zova/Automation/ClassRegistry.h>
#include <zova/Automation/Dispatch.h>
#include <zova/Forms/AuthorAction.h>
#include <zova/Forms/Form.h>
#include <zova/Forms/PlatformStart.h>
#include <zova/Forms/Presenter.h>
#include <zova/Forms/TextDocument.h>

#include <iostream>

using namespace zova;
using Action = forms::AuthorAction;

// Fills in the for-loop dialog as the editor's user would and presses its OK button.
class EditorPresenter : public forms::Presenter {
public:
    void runModal(forms::Form& form) override {
        std::cout << "dialog " << form.name() << " \"" << toUtf8(form.caption()) << "\"\n";
        for (const Action& a : {Action{Action::Kind::Set, "CIniExp", {Variant(u"i = 0")}},
                                Action{Action::Kind::Set, "CCondition", {Variant(u"i < n")}},
                                Action{Action::Kind::Set, "CUptExp", {Variant(u"i++")}},
                                Action{Action::Kind::Click, "cmdOk"}})
            forms::performAction(form, a, {});
    }
    int16_t messageBox(StringView, StringView text, int32_t style) override {
        std::cout << "message " << toUtf8(text) << "\n";
        return forms::firstButton(style);
    }
    std::optional<String> inputBox(StringView, StringView, StringView) override { return {}; }
    std::optional<String> pickFile(const forms::FileRequest&) override { return {}; }
    std::optional<int32_t> pickColor(int32_t, int32_t) override { return {}; }
    std::optional<String> pickFolder(StringView, StringView, int32_t) override { return {}; }
};

class EditorSite : public ContainerSite {
public:
    String ambientFontName() const override { return u"MS Sans Serif"; }
    void propertyChanged(StringView, int32_t) override {}
};

// The insertion event tells the editor what to keep for its undo.
class EventPrinter : public EventSink {
public:
    void onEvent(const MemberInfo& event, Args& args) override {
        std::cout << "event " << event.name << " (" << args.size() << " arguments)\n";
    }
};

int main() {
    startPlatform();
    EditorPresenter presenter;
    forms::PresenterScope scope(presenter);
    try {
        auto document = std::make_shared<forms::TextDocument>();
        putProperty(document, u"Text", Variant(u"var n = 3;\r\n"));
        auto control = createControl("ZovaJScript.ZoJScript");
        control->setSite(std::make_shared<EditorSite>());
        control->events().connect(std::make_shared<EventPrinter>());
        control->initProperties();
        putRefProperty(control, u"HtmlDocument", document);
        putProperty(document, u"SelStart", Variant(int32_t(12)));
        callMethod(control, u"jscFor");
        control->terminate();
        std::cout << toUtf8(getProperty(document, u"Text").toString()) << "\n";
        return 0;
    } catch (const AutomationError& e) {
        std::cerr << "embed: error " << e.number() << ": " << toUtf8(e.description()) << "\n";
        return 1;
    }
}

// The one way the system meets the person at the keyboard: modal shows of forms, message
// boxes, input boxes, the common file and colour dialogs and the folder picker. One
// presenter is current on each thread, one of four: the scripted one (tests and `zova run`),
// the terminal one (`zova call`), the windows one (`--gui`, the Qt library that only the
// host loads), or the quiet one that answers every question with its first answer and
// closes every form.
#pragma once

#include "../Automation/Strings.h"
#include "../Win32/ScreenMetrics.h"
#include "MessageBoxStyle.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace zova::forms {

class Form;

// What a file dialog asks: Open or Save, with the common dialog's settings.
struct FileRequest {
    bool save = false;
    String title;
    String filter; // "Description|*.ext|..."
    int32_t filterIndex = 1;
    String initDir;
    String fileName;
    String defaultExt;
    int32_t flags = 0;
    // The language of the dialog's own texts (buttons, labels): 1 French, else English.
    int32_t language = 2;
};

// One kind of file a file dialog's filter offers: "Scripts (*.js)" and "*.js".
struct FileType {
    String description;
    String patterns;
};
// The kinds that a filter written "Description|*.ext|..." offers, in order; a description
// without its patterns is left out.
std::vector<FileType> fileTypes(StringView filter);

using win32::ScreenMetrics;

class Presenter {
public:
    virtual ~Presenter() = default;
    // The author's part while the form is shown modally: returns once it is hidden.
    virtual void runModal(Form& form) = 0;
    virtual int16_t messageBox(StringView title, StringView text, int32_t style) = 0;
    // None when the author cancels.
    virtual std::optional<String> inputBox(StringView title, StringView prompt,
                                           StringView defaultText) = 0;
    // A path as the system sees it (a Windows path); none when cancelled.
    virtual std::optional<String> pickFile(const FileRequest& request) = 0;
    virtual std::optional<int32_t> pickColor(int32_t initial, int32_t flags) = 0;
    // The language of the folder picker's own texts: 1 French, else English.
    virtual std::optional<String> pickFolder(StringView title, StringView initial,
                                             int32_t language) = 0;
    // The primary screen; a presenter without a display reports a headless one of
    // 1024 x 768 pixels at 24 bits.
    virtual ScreenMetrics screen() const { return {}; }
};

// The calling thread's presenter: the one it made current, else the process's default, else
// the quiet one.
Presenter& presenter();
// Makes a presenter current on the calling thread (none: back to the process's default) and
// returns the thread's previous one.
Presenter* setPresenter(Presenter* presenter);
// Makes a presenter the default of every thread that made none current (none: the quiet
// one) and returns the previous default.
Presenter* setDefaultPresenter(Presenter* presenter);

// Makes a presenter current on the calling thread for a scope.
class PresenterScope {
public:
    explicit PresenterScope(Presenter& p) : previous_(setPresenter(&p)) {}
    ~PresenterScope() { setPresenter(previous_); }
    PresenterScope(const PresenterScope&) = delete;
    PresenterScope& operator=(const PresenterScope&) = delete;

private:
    Presenter* previous_;
};

// The runtime's MsgBox and InputBox, through the current presenter. The title defaults
// to the application title.
int16_t MsgBox(StringView prompt, int32_t buttons = vbOKOnly, StringView title = {});
// An empty text when cancelled, as the runtime gives.
String InputBox(StringView prompt, StringView title = {}, StringView defaultText = {});

// The application title shown by message boxes that name none.
inline constexpr char16_t applicationTitle[] = u"Zova";

// Runs an event handler that the author set off. A failure that escapes it never ends the
// host: it is reported in a message box ("Run-time error 'N':" and the text) and the form
// stays usable.
void runHandler(const std::function<void()>& handler);
// The message box of a failure that escaped a handler.
void reportHandlerFailure(const std::exception& failure);

// What becomes of a form that nobody is left to work (the script ran out, the input ended,
// its picture was taken): its close box is pressed, and when a handler refuses to close
// it, it is hidden all the same so that its modal show returns.
void closeUnattended(Form& form);

} // namespace zova::forms

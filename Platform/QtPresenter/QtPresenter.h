// The presenter of windows, on Qt 6 Widgets: forms as dialogs, and the system's message
// box, input box, file, colour and folder dialogs.
#pragma once

#include "Platform/Forms/GuiPresenter.h"

#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QFileDialog;
class QWidget;

namespace zova::forms {

class FormWindow;

class QtPresenter : public GuiPresenter {
public:
    QtPresenter();
    ~QtPresenter() override;

    void runModal(Form& form) override;
    int16_t messageBox(StringView title, StringView text, int32_t style) override;
    std::optional<String> inputBox(StringView title, StringView prompt,
                                   StringView defaultText) override;
    std::optional<String> pickFile(const FileRequest& request) override;
    std::optional<int32_t> pickColor(int32_t initial, int32_t flags) override;
    std::optional<String> pickFolder(StringView title, StringView initial,
                                     int32_t language) override;
    ScreenMetrics screen() const override;

    // LiveView: the windows of a script that plays.
    void opened(Form& form) override;
    void acted(Form& form) override;
    void takeOver(Form& form) override;
    void closed(Form& form) override;
    Presenter& person() override { return *this; }

    std::optional<std::string> renderForm(Form& form, std::string& why) override;
    void setPictureTaker(PictureTaker take) override { takePicture_ = std::move(take); }
    const std::set<std::string>& shotForms() const override { return shot_; }
    void setPace(int milliseconds) override { pace_ = milliseconds; }

    // Tests: runs once a form's window is shown (and again for every later form) on the
    // shown window, from inside its modal loop.
    void setOnShown(std::function<void(FormWindow&)> hook) { onShown_ = std::move(hook); }
    // Tests: runs once a system dialog is up, with the dialog, from inside its loop.
    void setOnDialog(std::function<void(QWidget&)> hook) { onDialog_ = std::move(hook); }

    // Every open window shows the model again; the windows of hidden forms end their loop.
    void syncAll();
    // The window of the innermost form shown, if any.
    FormWindow* topWindow() const;
    FormWindow* windowOf(const Form& form) const;

private:
    // Throws when called from a thread other than the application's: widgets live on the
    // thread that made the application, and only that thread may show or work them.
    bool onOwnThread() const;
    void requireOwnThread() const;
    std::unique_ptr<FormWindow> openWindow(Form& form);
    void shoot(Form& form);
    QWidget* owner() const;
    template <class D> int runDialog(D& dialog);
    // Runs a file or folder dialog until the person picks a path that a mapped drive
    // holds (its drive path) or cancels (none).
    std::optional<String> pickedDrivePath(QFileDialog& dialog);

    std::vector<FormWindow*> windows_;
    std::vector<std::unique_ptr<FormWindow>> live_;
    PictureTaker takePicture_; // set in picture mode
    std::set<std::string> shot_;
    std::function<void(FormWindow&)> onShown_;
    std::function<void(QWidget&)> onDialog_;
    int pace_ = 400;
};

// The application object of the library: made once, on the display (which the caller has
// found answering) or offscreen, and ended before the process exits (Qt's own data goes
// first at exit).
bool ensureApplication(bool offscreen, std::string& why);
void endApplication();

} // namespace zova::forms

// A form drawn as a window: a fixed-size dialog of the form's design size with its caption,
// one widget per control at its design place inside its container, the tab order of the
// TabIndex settings and the model's focus. Every change the person makes goes to the model
// as an author action; after it every open window shows the model again.
#pragma once

#include "ControlView.h"

#include <QDialog>

#include <map>
#include <memory>
#include <vector>

class QEventLoop;
class QKeyEvent;

namespace zova::forms {

class Form;
class QtPresenter;

class FormWindow : public QDialog {
public:
    FormWindow(Form& form, QtPresenter& presenter, QWidget* owner);
    ~FormWindow() override;

    Form& form() const { return form_; }
    // The view of a control; none for a control drawn without a widget.
    ControlView* view(const FormControl& control) const;
    const std::vector<std::unique_ptr<ControlView>>& views() const { return views_; }
    // The widget of a control by its written name ("cmdOk", "CRunAt(1)"), for the tests.
    QWidget* widgetOf(std::string_view written) const;

    // Whether the control lies on the current page of the tabbed dialog that holds it (or
    // on no page at all).
    bool onCurrentPage(const FormControl& control) const;
    // The controls drawn as widgets, in the order of their TabIndex settings.
    std::vector<ControlView*> tabOrder() const;

    // Writes the model's state into every widget.
    void sync();
    bool syncing() const { return syncing_; }
    // Runs the person's action on the model, reports a failure of its handlers as the
    // system does, then brings every open window up to date.
    void act(const std::function<void()>& action);
    // Centres the window as the form's start-up position says and shows it.
    void present();
    // A window that a person works, opened with the focus on a tab bar, gives the focus to
    // the first field after it, as Tab would.
    void focusFirstField();
    // A script worked the form (`zova run --gui`): the focus it left is kept.
    void noteScriptAction() { scriptActed_ = true; }
    bool scriptActed() const { return scriptActed_; }
    // Runs until the form hides.
    void runUntilHidden();
    // Ends runUntilHidden when the form has hidden.
    void checkHidden();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void orderTabs();
    void syncPlace(ControlView& view);
    void syncFocus();
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp: the next or previous page of
    // the tabbed dialog; false for any other key.
    bool switchedPage(const QKeyEvent& key);
    // The window was destroyed from outside (its X window is gone): nobody can work the
    // form any more, so it ends as an unattended form does.
    void destroyedOutside();

    class OutsideDestruction;

    Form& form_;
    QtPresenter& presenter_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::map<const FormControl*, ControlView*> byControl_;
    std::map<const QObject*, ControlView*> byFocusWidget_;
    std::unique_ptr<OutsideDestruction> outside_;
    QEventLoop* loop_ = nullptr;
    bool syncing_ = false;
    bool scriptActed_ = false;
};

} // namespace zova::forms

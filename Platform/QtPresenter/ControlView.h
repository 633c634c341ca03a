// The widget of one control of a form: built from the control, brought up to date with it
// after everything that may have changed it (the model is the only truth), and feeding it
// what the person does through the control's author actions.
#pragma once

#include "Platform/Forms/FormControl.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace zova::forms {

class FormWindow;

class ControlView {
public:
    ControlView(FormWindow& window, FormControl& control) : window_(window), control_(control) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    FormControl& control() const { return control_; }
    // The widget placed on the form or in its container.
    virtual QWidget* widget() const = 0;
    // The widget that takes the focus for the control (the widget itself by default).
    virtual QWidget* focusWidget() const { return widget(); }
    // Shows the control's state (its place, enabling, visibility and font are the
    // window's part).
    virtual void sync() = 0;
    // What the person sees as the control's caption or text, for the tests and shots.
    virtual QString shownText() const { return {}; }

    // The font and colours last given to the widget, so that an unchanged look is not
    // given again (which would lay the widget out anew).
    std::optional<FontSpec> shownFont;
    std::pair<int32_t, int32_t> shownColours{0, 0};

protected:
    FormWindow& window() const { return window_; }
    // Runs what the person did as author actions on the model, then shows the model again.
    void act(const std::function<void()>& action) const;
    // True while the window writes the model's state into the widgets: the widgets'
    // signals are not the person's doing then.
    bool syncing() const;

private:
    FormWindow& window_;
    FormControl& control_;
};

// The widget of a control of the kind; none for the controls a form keeps out of sight
// (image lists, common dialogs, hosted controls).
std::unique_ptr<ControlView> makeControlView(FormWindow& window, FormControl& control,
                                             QWidget* parent);

// The views of each family of controls.
std::unique_ptr<ControlView> makeTextView(FormWindow& w, FormControl& c, QWidget* parent);
std::unique_ptr<ControlView> makeButtonView(FormWindow& w, FormControl& c, QWidget* parent);
std::unique_ptr<ControlView> makeListView(FormWindow& w, FormControl& c, QWidget* parent);
std::unique_ptr<ControlView> makeTreeView(FormWindow& w, FormControl& c, QWidget* parent);
std::unique_ptr<ControlView> makeTabView(FormWindow& w, FormControl& c, QWidget* parent);

} // namespace zova::forms

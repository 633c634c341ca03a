// Leaks one window of the presenter on purpose. The sanitized build runs it with the
// window tests' leak suppressions and expects the window to be reported: the suppressions
// hide what Qt keeps for the life of the process, never a widget of the presenter.
#include "Platform/Forms/Form.h"
#include "Platform/Forms/StaticControls.h"
#include "Platform/QtPresenter/FormWindow.h"
#include "Platform/QtPresenter/QtPresenter.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#ifndef __SANITIZE_ADDRESS__

int main() {
    std::puts("not built with the address sanitizer");
    return 0;
}

#else

using namespace zova::forms;

namespace {

const FormDesign& design() {
    static const FormDesign d{
        .name = "frmLeaked",
        .caption = u"Leaked",
        .width = 3000,
        .height = 1500,
        .controls = {{make<Label>, "Label1", "", {120, 120, 1200, 255}, u"Leaked"}},
    };
    return d;
}

// Qt's queue of posted events keeps the receivers of delivered events in its spare room
// until later events take their place, and the leak checker would take those stale copies
// for references to the window: events to another object overwrite them.
void overwriteDeliveredEvents() {
    QApplication::sendPostedEvents();
    QObject other;
    for (int i = 0; i < 256; ++i)
        QApplication::postEvent(&other, new QEvent(QEvent::User));
    QApplication::sendPostedEvents();
}

} // namespace

// The window is made and never deleted. Outside the unnamed namespace, so that the report
// names it plainly.
[[gnu::noinline]] void leakWindow(QtPresenter& presenter, Form& form) {
    new FormWindow(form, presenter, nullptr);
}

int main() {
    std::string why;
    if (!ensureApplication(true, why)) {
        std::fprintf(stderr, "no application: %s\n", why.c_str());
        return 1;
    }
    {
        QtPresenter presenter;
        auto form = std::make_shared<Form>(design());
        leakWindow(presenter, *form);
    }
    overwriteDeliveredEvents();
    endApplication();
    return 0;
}

#endif

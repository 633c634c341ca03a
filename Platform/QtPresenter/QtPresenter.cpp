#include "QtPresenter.h"

#include "FormWindow.h"
#include "Looks.h"
#include "Pictures.h"

#include "Platform/Automation/AutomationError.h"
#include "Platform/Forms/Form.h"

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace zova::forms {

namespace {

std::unique_ptr<QApplication>& application() {
    static std::unique_ptr<QApplication> app;
    return app;
}

} // namespace

bool ensureApplication(bool offscreen, std::string& why) {
    if (qApp)
        return true;
    // Qt ends the process when the display it is given does not answer: the host tries it
    // first.
    if (offscreen)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "zova";
    static char* argv[] = {name, nullptr};
    application() = std::make_unique<QApplication>(argc, argv);
    if (!QGuiApplication::primaryScreen()) {
        // No application is kept without a screen: a later call starts afresh.
        application().reset();
        why = "no screen";
        return false;
    }
    installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
    return true;
}

void endApplication() {
    forgetPictures();
    application().reset();
}

QtPresenter::QtPresenter() = default;

QtPresenter::~QtPresenter() = default;

bool QtPresenter::onOwnThread() const {
    return qApp && QThread::currentThread() == qApp->thread();
}

void QtPresenter::requireOwnThread() const {
    if (!onOwnThread())
        throw AutomationError(err::InvalidCall,
                              u"The windows belong to the thread that opened them: another "
                              u"thread cannot show a form or a dialog in them");
}

FormWindow* QtPresenter::topWindow() const {
    return windows_.empty() ? nullptr : windows_.back();
}

FormWindow* QtPresenter::windowOf(const Form& form) const {
    for (auto* w : windows_)
        if (&w->form() == &form)
            return w;
    return nullptr;
}

QWidget* QtPresenter::owner() const {
    return topWindow();
}

std::unique_ptr<FormWindow> QtPresenter::openWindow(Form& form) {
    auto window = std::make_unique<FormWindow>(form, *this, owner());
    windows_.push_back(window.get());
    window->sync();
    window->present();
    if (onShown_) {
        FormWindow* w = window.get();
        QTimer::singleShot(0, w, [this, w] {
            if (auto hook = onShown_)
                hook(*w);
        });
    }
    return window;
}

void QtPresenter::syncAll() {
    for (auto* w : windows_)
        w->sync();
    for (auto* w : windows_)
        w->checkHidden();
}

void QtPresenter::runModal(Form& form) {
    requireOwnThread();
    if (takePicture_) {
        shoot(form);
        return;
    }
    auto window = openWindow(form);
    struct Close {
        QtPresenter& p;
        FormWindow* w;
        ~Close() {
            std::erase(p.windows_, w);
            // The keyboard goes back to the window below, with or without a window manager.
            if (FormWindow* below = p.topWindow())
                below->activateWindow();
        }
    } close{*this, window.get()};
    window->focusFirstField();
    window->runUntilHidden();
}

void QtPresenter::opened(Form& form) {
    requireOwnThread();
    live_.push_back(openWindow(form));
    QCoreApplication::processEvents();
}

void QtPresenter::acted(Form& form) {
    requireOwnThread();
    syncAll();
    if (FormWindow* w = windowOf(form)) {
        w->noteScriptAction();
        QEventLoop pause;
        QTimer::singleShot(pace_, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

void QtPresenter::takeOver(Form& form) {
    requireOwnThread();
    if (auto* w = windowOf(form)) {
        // A form the script did nothing in opens for the person as under `zova call`.
        if (!w->scriptActed())
            w->focusFirstField();
        w->runUntilHidden();
    }
}

void QtPresenter::closed(Form& form) {
    // Called as a shown form ends, whatever ended it: another thread's form, refused when
    // it was opened, has no window to close.
    if (!onOwnThread())
        return;
    FormWindow* w = windowOf(form);
    std::erase(windows_, w);
    std::erase_if(live_, [w](const auto& owned) { return owned.get() == w; });
}

ScreenMetrics QtPresenter::screen() const {
    requireOwnThread();
    ScreenMetrics m;
    if (auto* s = QGuiApplication::primaryScreen()) {
        m.width = s->geometry().width();
        m.height = s->geometry().height();
        m.bitsPerPixel = s->depth();
    }
    return m;
}

std::optional<std::string> QtPresenter::renderForm(Form& form, std::string& why) {
    requireOwnThread();
    FormWindow* shown = windowOf(form);
    std::unique_ptr<FormWindow> made;
    if (!shown) {
        made = std::make_unique<FormWindow>(form, *this, nullptr);
        made->sync();
        made->setAttribute(Qt::WA_DontShowOnScreen);
        made->show();
        shown = made.get();
    }
    QCoreApplication::processEvents();
    QPixmap client = shown->grab();
    // The window's frame as a person sees it: a border and a title bar with the caption.
    const int bar = 24;
    QPixmap framed(client.width() + 2, client.height() + bar + 2);
    framed.fill(QColor(90, 90, 90));
    QPainter p(&framed);
    QRect title(1, 1, client.width(), bar);
    p.fillRect(title, QColor(52, 101, 164));
    QFont f = shown->font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(title.adjusted(8, 0, -28, 0), Qt::AlignVCenter | Qt::AlignLeft,
               shown->windowTitle());
    p.drawText(QRect(title.right() - 24, title.top(), 24, bar), Qt::AlignCenter,
               QString::fromUtf8("\u2715"));
    p.drawPixmap(1, bar + 1, client);
    p.end();
    // The image in memory: the caller writes it, through its own file layer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!framed.save(&buffer, "PNG")) {
        why = "the picture of " + form.name() + " cannot be made";
        return std::nullopt;
    }
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void QtPresenter::shoot(Form& form) {
    if (!shot_.contains(form.name())) {
        std::string why;
        // A picture that cannot be made or kept is left to the caller, which draws the
        // form again from its table and says why.
        if (auto png = renderForm(form, why); png && takePicture_(form.name(), *png))
            shot_.insert(form.name());
    }
    closeUnattended(form);
}

} // namespace zova::forms

extern "C" const char* zovaGuiInterfaceKey() {
    static const std::string key = zova::forms::guiInterfaceKey();
    return key.c_str();
}

extern "C" zova::forms::GuiPresenter* zovaOpenGuiPresenter(bool offscreen, std::string* why) {
    std::string reason;
    if (!zova::forms::ensureApplication(offscreen, reason)) {
        if (why)
            *why = reason;
        return nullptr;
    }
    return new zova::forms::QtPresenter();
}

extern "C" void zovaCloseGuiPresenter(zova::forms::GuiPresenter* presenter) {
    delete presenter;
    zova::forms::endApplication();
}

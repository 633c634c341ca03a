#include "FormWindow.h"

#include "Looks.h"
#include "QtPresenter.h"

#include "Platform/Forms/Buttons.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/SSTab.h"
#include "Platform/Forms/StaticControls.h"
#include "Platform/Forms/TabStrip.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace zova::forms {

namespace {

struct Syncing {
    bool& flag;
    bool was;
    explicit Syncing(bool& f) : flag(f), was(f) { flag = true; }
    ~Syncing() { flag = was; }
};

Qt::WindowFlags flagsOf(const FormDesign& d) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (d.border == BorderStyle::None)
        return Qt::Dialog | Qt::FramelessWindowHint;
    if (d.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

// Watches the display's events for the destruction of the window's X window.
class FormWindow::OutsideDestruction : public QAbstractNativeEventFilter {
public:
    explicit OutsideDestruction(FormWindow& window) : window_(window) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~OutsideDestruction() override {
        if (auto* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }
    OutsideDestruction(const OutsideDestruction&) = delete;
    OutsideDestruction& operator=(const OutsideDestruction&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // The X protocol's DestroyNotify event, as the display connection delivers it.
        struct DestroyNotify {
            uint8_t responseType;
            uint8_t pad;
            uint16_t sequence;
            uint32_t event;
            uint32_t window;
        };
        constexpr uint8_t destroyNotify = 17;
        if (type != "xcb_generic_event_t" || !window_.isVisible())
            return false;
        const auto* e = static_cast<const DestroyNotify*>(message);
        if ((e->responseType & 0x7F) == destroyNotify && e->window == window_.winId())
            QTimer::singleShot(0, &window_, [w = &window_] { w->destroyedOutside(); });
        return false;
    }

private:
    FormWindow& window_;
};

void ControlView::act(const std::function<void()>& action) const {
    window_.act(action);
}

bool ControlView::syncing() const {
    return window_.syncing();
}

std::unique_ptr<ControlView> makeControlView(FormWindow& window, FormControl& control,
                                             QWidget* parent) {
    for (auto make : {makeTextView, makeButtonView, makeListView, makeTreeView, makeTabView})
        if (auto view = make(window, control, parent))
            return view;
    return nullptr;
}

FormWindow::FormWindow(Form& form, QtPresenter& presenter, QWidget* owner)
    : QDialog(owner), form_(form), presenter_(presenter) {
    const FormDesign& d = form.formDesign();
    setObjectName(QString::fromStdString(d.name));
    setWindowFlags(flagsOf(d));
    setFont(qtFont(form.font()));
    setFixedSize(pixels(d.width), pixels(d.height));
    build();
    orderTabs();
}

FormWindow::~FormWindow() {
    // The widgets go before the views that their signals reach; whatever they signal on
    // the way out is not the person's doing.
    syncing_ = true;
    byFocusWidget_.clear();
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void FormWindow::build() {
    std::function<ControlView*(FormControl&)> create = [&](FormControl& c) -> ControlView* {
        if (auto it = byControl_.find(&c); it != byControl_.end())
            return it->second;
        QWidget* parent = this;
        if (FormControl* holder = c.container()) {
            ControlView* holderView = create(*holder);
            if (holderView)
                parent = holderView->widget();
        }
        auto view = makeControlView(*this, c, parent);
        byControl_[&c] = view.get();
        if (!view)
            return nullptr;
        QWidget* w = view->widget();
        w->setObjectName(QString::fromStdString(c.displayName()));
        if (QWidget* f = view->focusWidget()) {
            byFocusWidget_[f] = view.get();
            f->installEventFilter(this);
            if (!c.canTakeFocus())
                f->setFocusPolicy(Qt::NoFocus);
        }
        views_.push_back(std::move(view));
        return views_.back().get();
    };
    for (const auto& c : form_.controls())
        create(*c);
}

bool FormWindow::onCurrentPage(const FormControl& control) const {
    const auto* tabs = dynamic_cast<const SSTab*>(control.container());
    return !tabs || control.page() < 0 || tabs->tab() == control.page();
}

ControlView* FormWindow::view(const FormControl& control) const {
    auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : it->second;
}

QWidget* FormWindow::widgetOf(std::string_view written) const {
    FormControl* c = form_.findWritten(written);
    ControlView* v = c ? view(*c) : nullptr;
    return v ? v->widget() : nullptr;
}

std::vector<ControlView*> FormWindow::tabOrder() const {
    std::vector<ControlView*> order;
    for (FormControl* c : form_.tabOrder())
        if (ControlView* v = view(*c))
            order.push_back(v);
    return order;
}

void FormWindow::orderTabs() {
    std::vector<ControlView*> order = tabOrder();
    QWidget* previous = nullptr;
    for (size_t i = 0; i < order.size(); ++i) {
        ControlView* v = order[i];
        // A label's mnemonic reaches the next control of the tab order that takes the focus.
        if (auto* label = qobject_cast<QLabel*>(v->widget())) {
            for (size_t j = i + 1; j < order.size(); ++j)
                if (order[j]->control().canTakeFocus()) {
                    label->setBuddy(order[j]->focusWidget());
                    break;
                }
        }
        if (!v->control().canTakeFocus())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, v->focusWidget());
        previous = v->focusWidget();
    }
}

void FormWindow::syncPlace(ControlView& v) {
    FormControl& c = v.control();
    QWidget* w = v.widget();
    QRect place = pixels(c.place());
    if (w->geometry() != place)
        w->setGeometry(place);
    if (w->isEnabled() != c.enabled() || w->isEnabledTo(w->parentWidget()) != c.enabled())
        w->setEnabled(c.enabled());
    bool shown = c.visible() && onCurrentPage(c);
    if (w->isHidden() == shown)
        w->setHidden(!shown);
    const FontSpec& f = c.font();
    if (!v.shownFont || v.shownFont->name != f.name || v.shownFont->size != f.size ||
        v.shownFont->bold != f.bold || v.shownFont->italic != f.italic) {
        w->setFont(qtFont(f));
        v.shownFont = f;
    }
    std::pair<int32_t, int32_t> colours{c.foreColor(), c.backColor()};
    if (colours == v.shownColours)
        return;
    v.shownColours = colours;
    QPalette palette = w->palette();
    auto fore = explicitColour(c.foreColor());
    auto back = explicitColour(c.backColor());
    // A fixed background keeps a text colour that reads on it, whatever the desktop's
    // palette: black on a light background, white on a dark one.
    if (back && !fore)
        fore = back->lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    if (fore) {
        palette.setColor(QPalette::WindowText, *fore);
        palette.setColor(QPalette::Text, *fore);
        palette.setColor(QPalette::ButtonText, *fore);
    }
    if (back) {
        palette.setColor(QPalette::Window, *back);
        palette.setColor(QPalette::Base, *back);
        palette.setColor(QPalette::Button, *back);
    }
    w->setPalette(palette);
}

void FormWindow::sync() {
    Syncing guard(syncing_);
    QString title = qs(form_.property(u"Caption", Variant::missing()).toString());
    if (windowTitle() != title)
        setWindowTitle(title);
    QFont font = qtFont(form_.font());
    if (this->font().family() != font.family() || this->font().pointSizeF() != font.pointSizeF())
        setFont(font);
    for (auto& v : views_) {
        syncPlace(*v);
        v->sync();
    }
    syncFocus();
}

void FormWindow::syncFocus() {
    FormControl* active = form_.activeControl();
    ControlView* v = active ? view(*active) : nullptr;
    if (!v || !v->focusWidget())
        return;
    QWidget* f = v->focusWidget();
    if (focusWidget() != f && !f->isAncestorOf(focusWidget()))
        f->setFocus(Qt::OtherFocusReason);
}

void FormWindow::act(const std::function<void()>& action) {
    try {
        action();
    } catch (const AuthorError&) {
        // What the person cannot do does nothing, as a click on a disabled control.
    } catch (const std::exception& e) {
        reportHandlerFailure(e);
    }
    presenter_.syncAll();
}

void FormWindow::present() {
    const FormDesign& d = form_.formDesign();
    QRect area;
    if (d.startUp == StartUpPosition::CenterOwner && parentWidget())
        area = parentWidget()->window()->frameGeometry();
    else if (auto* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isEmpty() && d.startUp != StartUpPosition::Manual)
        move(area.center() - QPoint(width() / 2, height() / 2));
    setWindowModality(Qt::ApplicationModal);
    show();
    // Each time the display exposes the window it is drawn whole: a flush of what was
    // drawn before the window was mapped would leave it black.
    windowHandle()->installEventFilter(this);
    if (!outside_ && QGuiApplication::platformName() == "xcb")
        outside_ = std::make_unique<OutsideDestruction>(*this);
    raise();
    activateWindow();
    // The focus is shown from the start, not only once a key has moved it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    syncFocus();
}

void FormWindow::focusFirstField() {
    FormControl* active = form_.activeControl();
    ControlView* v = active ? view(*active) : nullptr;
    QWidget* bar = v ? qobject_cast<QTabBar*>(v->focusWidget()) : nullptr;
    if (!bar)
        return;
    // The control that Tab would reach from the tab bar.
    for (QWidget* w = bar->nextInFocusChain(); w && w != bar; w = w->nextInFocusChain()) {
        auto it = byFocusWidget_.find(w);
        if (it == byFocusWidget_.end() || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isVisibleTo(this) || !w->isEnabled())
            continue;
        FormControl* c = &it->second->control();
        act([this, c] { form_.moveFocusByKeyboard(c); });
        return;
    }
}

namespace {

// The pages of a tabbed dialog or a tab strip, from 0; none for another control.
struct Pages {
    FormControl* control = nullptr;
    int count = 0;
    int current = 0;
    std::function<bool(int page)> open;
};

Pages pagesOf(FormControl& c) {
    if (auto* tabs = dynamic_cast<SSTab*>(&c))
        return {tabs, tabs->tabs(), tabs->tab(), [tabs](int page) {
                    auto p = static_cast<int16_t>(page);
                    return tabs->tabVisible(p) && tabs->tabEnabled(p);
                }};
    if (auto* strip = dynamic_cast<TabStrip*>(&c)) {
        Tab* selected = strip->selectedItem();
        return {strip, static_cast<int>(strip->tabs().count()),
                selected ? static_cast<int>(selected->index()) - 1 : -1, [](int) { return true; }};
    }
    return {};
}

} // namespace

bool FormWindow::switchedPage(const QKeyEvent& key) {
    auto mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::ControlModifier)
        return false;
    int step = 0;
    switch (key.key()) {
    case Qt::Key_Tab:
        step = (key.modifiers() & Qt::ShiftModifier) ? -1 : 1;
        break;
    case Qt::Key_Backtab:
        step = -1;
        break;
    case Qt::Key_PageDown:
        step = 1;
        break;
    case Qt::Key_PageUp:
        step = -1;
        break;
    default:
        return false;
    }
    // The tabbed dialog that holds the control with the focus, or else the form's first
    // dialog or tab strip of more than one page.
    Pages pages;
    for (FormControl* c = form_.activeControl(); c && !pages.control; c = c->container())
        if (c == form_.activeControl() || dynamic_cast<SSTab*>(c))
            pages = pagesOf(*c);
    for (auto it = form_.controls().begin(); !pages.control && it != form_.controls().end(); ++it)
        if (Pages p = pagesOf(**it); p.count > 1)
            pages = p;
    if (!pages.control)
        return false;
    if (!pages.control->usable())
        return true;
    for (int i = 1; i < pages.count; ++i) {
        int page = ((pages.current + step * i) % pages.count + pages.count) % pages.count;
        if (pages.open(page)) {
            act([&pages, page] { pages.control->switchTab(page); });
            break;
        }
    }
    return true;
}

void FormWindow::runUntilHidden() {
    QEventLoop loop;
    loop_ = &loop;
    if (form_.visible())
        loop.exec();
    loop_ = nullptr;
    hide();
}

void FormWindow::checkHidden() {
    if (!form_.visible() && loop_)
        loop_->quit();
}

void FormWindow::destroyedOutside() {
    if (!form_.visible())
        return;
    act([this] { closeUnattended(form_); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (form_.visible())
        act([this] { form_.close(); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        bool cancel = key == Qt::Key_Escape;
        FormControl* button = nullptr;
        if (!cancel)
            if (auto* pressed = qobject_cast<QPushButton*>(focusWidget()))
                if (auto it = byFocusWidget_.find(pressed); it != byFocusWidget_.end())
                    button = &it->second->control();
        if (!button)
            button = form_.defaultButton(cancel);
        if (button)
            act([button] { button->click(); });
        else if (cancel && form_.visible())
            // Escape is the close box where no button cancels.
            act([this] { form_.close(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// Ctrl+Tab in a multi-line box types a tab there, whatever pages the form has.
bool typesTab(const QObject* box, const QKeyEvent& key) {
    return qobject_cast<const QPlainTextEdit*>(box) && key.key() == Qt::Key_Tab &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// An access key (Alt with a letter or digit) that no enabled control took: it reaches the
// control with the focus as a key with a character, which nothing may type.
bool unclaimedAccessKey(const QKeyEvent& key) {
    auto mods = key.modifiers();
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    QString text = key.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) {
        return ch.unicode() >= 0x20 && ch.unicode() != 0x7F;
    });
}

} // namespace

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && isVisible())
        update();
    if (event->type() == QEvent::KeyPress && byFocusWidget_.contains(watched)) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (unclaimedAccessKey(key) || (!typesTab(watched, key) && switchedPage(key)))
            return true;
    }
    if (event->type() == QEvent::FocusIn && !syncing_) {
        auto it = byFocusWidget_.find(watched);
        if (it != byFocusWidget_.end() && form_.visible()) {
            FormControl* c = &it->second->control();
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            bool keyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
            if (form_.activeControl() != c && c->canTakeFocus() && c->usable())
                act([this, c, keyboard] {
                    if (keyboard)
                        form_.moveFocusByKeyboard(c);
                    else
                        form_.moveFocus(c);
                });
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zova::forms

// Command buttons, option buttons, check boxes, labels, frames and picture boxes.
#include "ControlView.h"
#include "FormWindow.h"
#include "Looks.h"
#include "Pictures.h"

#include "Platform/Forms/Buttons.h"
#include "Platform/Forms/StaticControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>
#include <functional>

namespace zova::forms {

namespace {

// A setting that only some builds of a control keep (the label's Alignment and BackStyle):
// its value, or the fallback when the control has none.
int32_t settingOr(const FormControl& c, const char16_t* name, int32_t fallback) {
    try {
        return c.property(name, Variant::missing()).toLong();
    } catch (const AutomationError&) {
        return fallback;
    }
}

template <class B> void showCaption(B* button, const FormControl& c) {
    QString caption = qs(c.caption());
    if (button->text() != caption)
        button->setText(caption);
}

class CommandButtonView : public ControlView {
public:
    CommandButtonView(FormWindow& w, CommandButton& b, QWidget* parent)
        : ControlView(w, b), button_(b), widget_(new QPushButton(parent)) {
        widget_->setAutoDefault(false);
        QObject::connect(widget_, &QPushButton::clicked, [this] {
            if (!syncing())
                act([this] { button_.click(); });
        });
    }
    QWidget* widget() const override { return widget_; }
    QString shownText() const override { return widget_->text(); }
    void sync() override {
        showCaption(widget_, button_);
        widget_->setDefault(button_.isDefault());
        if (shownPicture_ != button_.picture()) {
            shownPicture_ = button_.picture();
            widget_->setIcon(shownPicture_.empty() ? QIcon() : namedPicture(shownPicture_));
        }
    }

private:
    CommandButton& button_;
    QPushButton* widget_;
    String shownPicture_;
};

// A radio button that hands its arrow keys to its view, and whose access key chooses it at
// once (not after the pressed look has shown, when an arrow key may have chosen another).
class OptionRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<bool(int key)> onArrow;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            click();
            return true;
        }
        return QRadioButton::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && onArrow &&
            onArrow(event->key()))
            return;
        QRadioButton::keyPressEvent(event);
    }
};

// One chosen per container, as the model keeps them: an arrow key chooses the next or
// previous option of the group, and Tab enters a group on its chosen option.
class OptionView : public ControlView {
public:
    OptionView(FormWindow& w, OptionButton& o, QWidget* parent)
        : ControlView(w, o), option_(o), widget_(new OptionRadio(parent)) {
        widget_->setAutoExclusive(false);
        QObject::connect(widget_, &QRadioButton::clicked, [this] {
            if (!syncing())
                act([this] { option_.click(); });
        });
        widget_->onArrow = [this](int key) { return arrow(key); };
    }
    QWidget* widget() const override { return widget_; }
    QString shownText() const override { return widget_->text(); }
    void sync() override {
        showCaption(widget_, option_);
        if (widget_->isChecked() != option_.value())
            widget_->setChecked(option_.value());
        if (!option_.canTakeFocus())
            return;
        std::vector<OptionButton*> group = this->group();
        bool chosen =
            std::any_of(group.begin(), group.end(), [](OptionButton* o) { return o->value(); });
        auto policy = !chosen || option_.value() ? Qt::StrongFocus : Qt::ClickFocus;
        if (widget_->focusPolicy() != policy)
            widget_->setFocusPolicy(policy);
    }

private:
    // The options of the container that can be chosen, in the tab order.
    std::vector<OptionButton*> group() const {
        std::vector<OptionButton*> members;
        for (ControlView* v : window().tabOrder())
            if (auto* o = dynamic_cast<OptionButton*>(&v->control()))
                if (o->container() == option_.container() && o->canTakeFocus() && o->usable())
                    members.push_back(o);
        return members;
    }

    bool arrow(int key) {
        int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                   : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                               : 0;
        if (step == 0)
            return false;
        std::vector<OptionButton*> members = group();
        auto at = std::find(members.begin(), members.end(), &option_);
        if (at == members.end() || members.size() < 2)
            return true;
        auto count = static_cast<std::ptrdiff_t>(members.size());
        OptionButton* next =
            members[static_cast<size_t>(((at - members.begin() + step) % count + count) % count)];
        act([next] { next->click(); });
        return true;
    }

    OptionButton& option_;
    OptionRadio* widget_;
};

class CheckView : public ControlView {
public:
    CheckView(FormWindow& w, CheckBox& c, QWidget* parent)
        : ControlView(w, c), check_(c), widget_(new QCheckBox(parent)) {
        widget_->setTristate(true);
        QObject::connect(widget_, &QCheckBox::clicked, [this] {
            if (!syncing())
                act([this] { check_.click(); });
        });
    }
    QWidget* widget() const override { return widget_; }
    QString shownText() const override { return widget_->text(); }
    void sync() override {
        showCaption(widget_, check_);
        auto state = check_.value() == vbChecked  ? Qt::Checked
                     : check_.value() == vbGrayed ? Qt::PartiallyChecked
                                                  : Qt::Unchecked;
        if (widget_->checkState() != state)
            widget_->setCheckState(state);
    }

private:
    CheckBox& check_;
    QCheckBox* widget_;
};

class LabelView : public ControlView {
public:
    LabelView(FormWindow& w, Label& l, QWidget* parent)
        : ControlView(w, l), label_(l), widget_(new QLabel(parent)) {
        widget_->setWordWrap(true);
    }
    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return nullptr; }
    QString shownText() const override { return withoutMnemonic(widget_->text()); }
    void sync() override {
        QString caption = qs(label_.caption());
        if (!widget_->buddy())
            caption = withoutMnemonic(caption);
        if (widget_->text() != caption)
            widget_->setText(caption);
        Qt::Alignment horizontal;
        switch (settingOr(label_, u"Alignment", 0)) {
        case 1:
            horizontal = Qt::AlignRight;
            break;
        case 2:
            horizontal = Qt::AlignHCenter;
            break;
        default:
            horizontal = Qt::AlignLeft;
        }
        widget_->setAlignment(horizontal | Qt::AlignTop);
        // BackStyle 0 is transparent; 1, opaque, fills with BackColor. The system's face
        // colour is the face of what holds the label, which shows through.
        widget_->setAutoFillBackground(settingOr(label_, u"BackStyle", 1) != 0 &&
                                       explicitColour(label_.backColor()));
    }

private:
    Label& label_;
    QLabel* widget_;
};

// A frame as the forms lay it out: its border runs through the middle of the caption's
// line from the frame's top edge, the caption sits on the border, and the controls inside
// are placed from the frame's top-left corner, so that they lie within the border.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // The field that the caption's access key reaches.
    std::function<QWidget*()> field;

protected:
    // The key reaches the field that follows the frame in the tab order, as a label's does;
    // the toolkit's own would prefer a chosen option anywhere inside, even in a frame
    // within the frame.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut && field) {
            if (QWidget* w = field())
                w->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QGroupBox::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFontMetrics metrics(font());
        // An etched line; the style's group box frame would start below the caption.
        qDrawShadeRect(&p, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
        if (title().isEmpty())
            return;
        const int indent = metrics.averageCharWidth();
        QRect caption(indent, 0, metrics.horizontalAdvance(withoutMnemonic(title())) + indent,
                      metrics.height());
        caption &= rect().adjusted(indent, 0, -indent, 0);
        p.fillRect(caption, palette().brush(backgroundRole()));
        style()->drawItemText(&p, caption.adjusted(indent / 2, 0, 0, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

class FrameView : public ControlView {
public:
    FrameView(FormWindow& w, Frame& f, QWidget* parent)
        : ControlView(w, f), frame_(f), widget_(new FrameBox(parent)) {
        widget_->field = [this] { return field(); };
    }
    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return nullptr; }
    QString shownText() const override { return widget_->title(); }
    void sync() override {
        QString caption = qs(frame_.caption());
        if (widget_->title() != caption)
            widget_->setTitle(caption);
    }

private:
    // The next field of the tab order that Tab would reach: in a group of options, the
    // chosen one.
    QWidget* field() const {
        std::vector<ControlView*> order = window().tabOrder();
        auto at = std::find(order.begin(), order.end(), this);
        for (auto it = at == order.end() ? at : at + 1; it != order.end(); ++it) {
            QWidget* f = (*it)->focusWidget();
            if ((*it)->control().canTakeFocus() && f && (f->focusPolicy() & Qt::TabFocus) &&
                f->isEnabled() && f->isVisible())
                return f;
        }
        return nullptr;
    }

    Frame& frame_;
    FrameBox* widget_;
};

// The picture at the box's top-left corner at its own size; a box without one is an
// empty sunken panel.
class PictureView : public ControlView {
public:
    PictureView(FormWindow& w, PictureBox& p, QWidget* parent)
        : ControlView(w, p), picture_(p), widget_(new QLabel(parent)) {
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return nullptr; }
    void sync() override {
        if (shown_ == picture_.picture())
            return;
        shown_ = picture_.picture();
        if (shown_->empty()) {
            widget_->setPixmap({});
            widget_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            return;
        }
        QIcon icon = namedPicture(*shown_);
        QSize size = icon.availableSizes().value(0, QSize(32, 32));
        widget_->setFrameStyle(QFrame::NoFrame);
        widget_->setPixmap(icon.pixmap(size));
    }

private:
    PictureBox& picture_;
    QLabel* widget_;
    std::optional<String> shown_;
};

} // namespace

std::unique_ptr<ControlView> makeButtonView(FormWindow& w, FormControl& c, QWidget* parent) {
    if (auto* b = dynamic_cast<CommandButton*>(&c))
        return std::make_unique<CommandButtonView>(w, *b, parent);
    if (auto* o = dynamic_cast<OptionButton*>(&c))
        return std::make_unique<OptionView>(w, *o, parent);
    if (auto* k = dynamic_cast<CheckBox*>(&c))
        return std::make_unique<CheckView>(w, *k, parent);
    if (auto* l = dynamic_cast<Label*>(&c))
        return std::make_unique<LabelView>(w, *l, parent);
    if (auto* f = dynamic_cast<Frame*>(&c))
        return std::make_unique<FrameView>(w, *f, parent);
    if (auto* p = dynamic_cast<PictureBox*>(&c))
        return std::make_unique<PictureView>(w, *p, parent);
    return nullptr;
}

} // namespace zova::forms

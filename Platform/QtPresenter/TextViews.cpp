// Text boxes and combo boxes: every key the person types goes to the model as the author's
// typing (KeyPress, then the edit and Change), selections made with the mouse or the
// shifted arrows become the model's selection, and the widget shows the model's text.
#include "ControlView.h"
#include "Looks.h"
#include "QuietFocusView.h"

#include "Platform/Forms/ComboBox.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/TextBox.h"
#include "Platform/Forms/UpDown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace zova::forms {

namespace {

// Positions of the model count CR LF as two units; a multi-line widget holds one LF.
QString shownText(const String& text, bool multiLine) {
    QString s = qs(text);
    if (multiLine)
        s.replace("\r\n", "\n");
    return s;
}

int32_t toShown(const String& text, int32_t pos, bool multiLine) {
    if (!multiLine)
        return pos;
    int32_t out = pos;
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(text.size()) && i + 1 < pos; ++i)
        if (text[i] == u'\r' && text[i + 1] == u'\n')
            --out;
    return out;
}

int32_t toModel(const String& text, int32_t shown, bool multiLine) {
    if (!multiLine)
        return shown;
    int32_t pos = 0;
    for (int32_t seen = 0; seen < shown && pos < static_cast<int32_t>(text.size()); ++seen)
        pos += (text[pos] == u'\r' && pos + 1 < static_cast<int32_t>(text.size()) &&
                text[pos + 1] == u'\n')
                   ? 2
                   : 1;
    return pos;
}

bool navigation(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The model side of an edit box: a text box or the text part of a combo box.
struct EditModel {
    std::function<const String&()> text;
    std::function<int32_t()> selStart;
    std::function<int32_t()> selLength;
    bool multiLine = false;
    // Up or Down steps a spin button bound to the box (the focus stays in the box): true
    // when one is.
    std::function<bool(bool up)> step = [](bool) { return false; };
};

// Takes the keys of an edit widget to the model as the author's actions.
class KeyRouter : public QObject {
public:
    KeyRouter(ControlView& view, EditModel model, std::function<void(std::function<void()>)> act,
              std::function<std::pair<int, int>()> shownSelection)
        : view_(view), model_(std::move(model)), act_(std::move(act)),
          shownSelection_(std::move(shownSelection)) {}

    void type(const QString& text) {
        FormControl& c = view_.control();
        String chars = zs(text);
        act_([&c, chars] {
            for (size_t i = 0; i < chars.size(); ++i) {
                if (chars[i] == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n')
                    ++i;
                c.typeChar(chars[i] == u'\n' ? u'\r' : chars[i]);
            }
        });
    }
    void key(int16_t code) {
        FormControl& c = view_.control();
        act_([&c, code] { c.pressKey(code); });
    }
    // The keys that move in a combo box's list or open it go to the combo box.
    void keepListKeys() { listKeys_ = true; }
    void copy() {
        auto [start, length] = shownSelection_();
        if (length > 0 && !view_.control().masksText()) {
            QString shown = shownText(model_.text(), model_.multiLine);
            QApplication::clipboard()->setText(shown.mid(start, length));
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!im->commitString().isEmpty())
                type(im->commitString());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The middle button pastes past the model.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        case QEvent::Drop:
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return true;
        default:
            return false;
        }
    }

private:
    bool keyPress(QKeyEvent* k) {
        if (k->matches(QKeySequence::Copy)) {
            copy();
            return true;
        }
        if (k->matches(QKeySequence::Cut)) {
            copy();
            key(vbKeyDelete);
            return true;
        }
        if (k->matches(QKeySequence::Paste)) {
            type(QApplication::clipboard()->text());
            return true;
        }
        if (k->matches(QKeySequence::SelectAll)) {
            FormControl& c = view_.control();
            auto length = static_cast<int32_t>(model_.text().size());
            act_([&c, length] { c.selectText(0, length); });
            return true;
        }
        auto mods = k->modifiers() & ~Qt::KeypadModifier;
        if (listKeys_ && listKey(k->key(), mods))
            return false;
        switch (k->key()) {
        case Qt::Key_Tab:
            // Tab moves the focus on; Ctrl+Tab types a tab into a multi-line box.
            if (model_.multiLine && mods == Qt::ControlModifier) {
                type("\t");
                return true;
            }
            return false;
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            type("\r");
            return true;
        case Qt::Key_Escape: {
            // Without a cancel button, Escape goes on to the window, as its close box.
            key(vbKeyEscape);
            Form* form = view_.control().form();
            return !form || form->defaultButton(true) || !form->visible();
        }
        case Qt::Key_Backspace:
            key(vbKeyBack);
            return true;
        case Qt::Key_Delete:
            key(vbKeyDelete);
            return true;
        default:
            break;
        }
        if (navigation(k->key())) {
            // Shifted keys select and a multi-line box moves by lines: the widget moves,
            // and the selection it makes goes to the model.
            if (mods != Qt::NoModifier || model_.multiLine)
                return false;
            if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
                model_.step(k->key() == Qt::Key_Up))
                return true;
            static const std::map<int, int16_t> codes = {{Qt::Key_Left, vbKeyLeft},
                                                         {Qt::Key_Right, vbKeyRight},
                                                         {Qt::Key_Home, vbKeyHome},
                                                         {Qt::Key_End, vbKeyEnd}};
            if (auto it = codes.find(k->key()); it != codes.end())
                key(it->second);
            return true;
        }
        QString text = k->text();
        bool printable = !text.isEmpty() && !(mods & (Qt::ControlModifier | Qt::MetaModifier));
        for (QChar ch : text)
            printable = printable && ch.unicode() >= 0x20 && ch.unicode() != 0x7F;
        if (printable)
            type(text);
        return true;
    }

    static bool listKey(int key, Qt::KeyboardModifiers mods) {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            return mods == Qt::NoModifier || mods == Qt::AltModifier;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
            return mods == Qt::NoModifier;
        default:
            return false;
        }
    }

    ControlView& view_;
    EditModel model_;
    bool listKeys_ = false;
    std::function<void(std::function<void()>)> act_;
    std::function<std::pair<int, int>()> shownSelection_;
};

// The colours of a selection in a box without the focus: the platform's inactive ones, or,
// where it has none apart from the active ones, black on the face's light shade.
std::pair<QBrush, QBrush> inactiveSelection(const QPalette& p) {
    if (p.color(QPalette::Inactive, QPalette::Highlight) !=
        p.color(QPalette::Active, QPalette::Highlight))
        return {p.brush(QPalette::Inactive, QPalette::Highlight),
                p.brush(QPalette::Inactive, QPalette::HighlightedText)};
    return {p.brush(QPalette::Active, QPalette::Midlight),
            p.brush(QPalette::Active, QPalette::Text)};
}

// A multi-line box draws its selection in the inactive colours where it has not the focus.
void useInactiveSelection(QWidget* box) {
    QPalette shown = box->palette();
    auto [highlight, text] = inactiveSelection(shown);
    shown.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    shown.setBrush(QPalette::Inactive, QPalette::HighlightedText, text);
    box->setPalette(shown);
}

// A line edit drops its shown selection as it loses the focus; the box keeps its own, and
// the focus, already on its way elsewhere, is not called back. The selection of a box
// without the focus is drawn in the colours of an inactive one, as a multi-line box draws
// it, so that only the box with the focus looks focused (a combo box hands its line edit
// the focus events it gets).
class LeavingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool leaving() const { return leaving_; }

protected:
    void focusInEvent(QFocusEvent* event) override {
        showSelection(true);
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        leaving_ = true;
        QLineEdit::focusOutEvent(event);
        leaving_ = false;
        showSelection(false);
    }

private:
    // A line edit draws its selection in the colours of the window's state alone: those
    // of the box's own state are given to the active window's.
    void showSelection(bool focused) {
        const QPalette own = QApplication::palette(this);
        auto [highlight, text] =
            focused ? std::pair{own.brush(QPalette::Active, QPalette::Highlight),
                                own.brush(QPalette::Active, QPalette::HighlightedText)}
                    : inactiveSelection(own);
        QPalette shown = palette();
        shown.setBrush(QPalette::Active, QPalette::Highlight, highlight);
        shown.setBrush(QPalette::Active, QPalette::HighlightedText, text);
        if (shown != palette())
            setPalette(shown);
    }

    bool leaving_ = false;
};

class TextBoxView : public ControlView {
public:
    TextBoxView(FormWindow& w, TextBox& box, QWidget* parent) : ControlView(w, box), box_(box) {
        EditModel model{[this]() -> const String& { return box_.text(); },
                        [this] { return box_.selStart(); }, [this] { return box_.selLength(); },
                        box.multiLine()};
        model.step = [this](bool up) {
            UpDown* spin = boundSpin();
            if (spin)
                ControlView::act([spin, up] { spin->clickArrow(up); });
            return spin != nullptr;
        };
        auto act = [this](std::function<void()> a) { ControlView::act(a); };
        if (box.multiLine()) {
            multi_ = new QPlainTextEdit(parent);
            multi_->setTabChangesFocus(true);
            useInactiveSelection(multi_);
            int16_t bars = box.scrollBars();
            multi_->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap
                                             : QPlainTextEdit::WidgetWidth);
            multi_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
            multi_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
            edit_ = multi_;
            router_ = new KeyRouter(*this, model, act, [this] { return shownSelection(); });
            multi_->installEventFilter(router_);
            multi_->viewport()->installEventFilter(router_);
            QObject::connect(multi_, &QPlainTextEdit::cursorPositionChanged,
                             [this] { pushSelection(); });
            QObject::connect(multi_, &QPlainTextEdit::selectionChanged,
                             [this] { pushSelection(); });
        } else {
            line_ = new LeavingLineEdit(parent);
            edit_ = line_;
            router_ = new KeyRouter(*this, model, act, [this] { return shownSelection(); });
            line_->installEventFilter(router_);
            QObject::connect(line_, &QLineEdit::cursorPositionChanged, [this] { pushSelection(); });
            QObject::connect(line_, &QLineEdit::selectionChanged, [this] { pushSelection(); });
        }
        router_->setParent(edit_);
        edit_->setContextMenuPolicy(Qt::NoContextMenu);
        edit_->setAcceptDrops(false);
    }

    QWidget* widget() const override { return edit_; }
    QString shownText() const override { return line_ ? line_->text() : multi_->toPlainText(); }

    void sync() override {
        const String& text = box_.text();
        bool multiLine = box_.multiLine();
        QString shown = forms::shownText(text, multiLine);
        int32_t start = toShown(text, box_.selStart(), multiLine);
        int32_t end = toShown(text, box_.selStart() + box_.selLength(), multiLine);
        if (line_) {
            line_->setReadOnly(box_.locked());
            bool masked = box_.masksText();
            line_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
            if (masked)
                line_->setStyleSheet(QString("lineedit-password-character: %1")
                                         .arg(static_cast<int>(box_.passwordChar()[0])));
            if (line_->text() != shown)
                line_->setText(shown);
            if (shownSelection() != std::pair<int, int>(start, end - start)) {
                if (end > start)
                    line_->setSelection(start, end - start);
                else
                    line_->setCursorPosition(start);
            }
        } else {
            multi_->setReadOnly(box_.locked());
            if (multi_->toPlainText() != shown)
                multi_->setPlainText(shown);
            if (shownSelection() != std::pair<int, int>(start, end - start)) {
                QTextCursor cursor = multi_->textCursor();
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                multi_->setTextCursor(cursor);
            }
        }
    }

private:
    std::pair<int, int> shownSelection() const {
        if (line_) {
            if (line_->hasSelectedText())
                return {line_->selectionStart(), line_->selectionLength()};
            return {line_->cursorPosition(), 0};
        }
        QTextCursor cursor = multi_->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }

    // The spin button whose buddy the box is, if any.
    UpDown* boundSpin() const {
        if (Form* form = box_.form())
            for (const auto& c : form->controls())
                if (auto* spin = dynamic_cast<UpDown*>(c.get()); spin && spin->buddy() == &box_)
                    return spin;
        return nullptr;
    }

    void pushSelection() {
        if (syncing() || (line_ && line_->leaving()))
            return;
        auto [start, length] = shownSelection();
        const String& text = box_.text();
        int32_t s = toModel(text, start, box_.multiLine());
        int32_t e = toModel(text, start + length, box_.multiLine());
        if (s == box_.selStart() && e - s == box_.selLength())
            return;
        act([this, s, e] { box_.selectText(s, e - s); });
    }

    TextBox& box_;
    QWidget* edit_ = nullptr;
    LeavingLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    KeyRouter* router_ = nullptr;
};

// A combo box whose list, opened with nothing chosen, frames no item: Qt makes the first
// item current as the list takes the focus, and the first Down went on to the second. Made
// current anew (as none), the list is left so, and Down or Up chooses the first item;
// Home, End and the page keys go from the top of the list, as in a list box.
class OpeningCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        if (currentIndex() < 0)
            view()->setCurrentIndex(QModelIndex());
        // Installed anew, the filter is asked before the list's own.
        view()->installEventFilter(this);
        QComboBox::showPopup();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view() && event->type() == QEvent::KeyPress)
            if (QModelIndex start = moveStart(*view(), *static_cast<QKeyEvent*>(event));
                start.isValid())
                view()->setCurrentIndex(start);
        return QComboBox::eventFilter(watched, event);
    }
};

class ComboView : public ControlView {
public:
    ComboView(FormWindow& w, ComboBox& combo, QWidget* parent)
        : ControlView(w, combo), combo_(combo), widget_(new OpeningCombo(parent)) {
        widget_->setMaxVisibleItems(12);
        if (combo.style() != vbComboDropdownList) {
            line_ = new LeavingLineEdit(widget_);
            widget_->setLineEdit(line_);
            widget_->setInsertPolicy(QComboBox::NoInsert);
            widget_->setCompleter(nullptr);
            QLineEdit* line = line_;
            EditModel model{[this]() -> const String& { return combo_.text(); },
                            [this] { return combo_.selStart(); },
                            [this] { return combo_.selLength(); }, false};
            auto router = new KeyRouter(
                *this, model, [this](std::function<void()> a) { act(a); },
                [line]() -> std::pair<int, int> {
                    if (line->hasSelectedText())
                        return {line->selectionStart(), line->selectionLength()};
                    return {line->cursorPosition(), 0};
                });
            router->setParent(line);
            // The person's keys reach the combo box, which hands them to its line edit past
            // any filter: both are watched. The keys of the list stay the combo box's.
            router->keepListKeys();
            line->installEventFilter(router);
            widget_->installEventFilter(router);
            line->setContextMenuPolicy(Qt::NoContextMenu);
            line->setAcceptDrops(false);
            QObject::connect(line, &QLineEdit::cursorPositionChanged, [this] { pushSelection(); });
            QObject::connect(line, &QLineEdit::selectionChanged, [this] { pushSelection(); });
        }
        QObject::connect(widget_, &QComboBox::activated, [this](int index) {
            if (!syncing() && index >= 0)
                act([this, index] { combo_.pick(Variant(index)); });
        });
    }

    QWidget* widget() const override { return widget_; }
    QString shownText() const override { return widget_->currentText(); }

    void sync() override {
        bool same = widget_->count() == combo_.listCount();
        for (int i = 0; same && i < widget_->count(); ++i)
            same = widget_->itemText(i) == qs(combo_.list(i));
        if (!same) {
            widget_->clear();
            QStringList items;
            for (int32_t i = 0; i < combo_.listCount(); ++i)
                items << qs(combo_.list(i));
            widget_->addItems(items);
        }
        if (widget_->currentIndex() != combo_.listIndex())
            widget_->setCurrentIndex(combo_.listIndex());
        if (QLineEdit* line = widget_->lineEdit()) {
            line->setReadOnly(combo_.locked());
            QString text = qs(combo_.text());
            if (line->text() != text)
                line->setText(text);
            int start = combo_.selStart(), length = combo_.selLength();
            if (length > 0)
                line->setSelection(start, length);
            else if (line->hasSelectedText() || line->cursorPosition() != start)
                line->setCursorPosition(start);
        }
    }

private:
    void pushSelection() {
        // A pick from the list moves the caret while the combo box puts the item's text in,
        // before it reports the pick: the model learns of it then.
        if (syncing() || !line_ || line_->leaving() || line_->text() != qs(combo_.text()))
            return;
        int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
        int length = line_->hasSelectedText() ? line_->selectionLength() : 0;
        if (start == combo_.selStart() && length == combo_.selLength())
            return;
        act([this, start, length] { combo_.selectText(start, length); });
    }

    ComboBox& combo_;
    QComboBox* widget_;
    LeavingLineEdit* line_ = nullptr;
};

} // namespace

std::unique_ptr<ControlView> makeTextView(FormWindow& w, FormControl& c, QWidget* parent) {
    if (auto* box = dynamic_cast<TextBox*>(&c))
        return std::make_unique<TextBoxView>(w, *box, parent);
    if (auto* combo = dynamic_cast<ComboBox*>(&c))
        return std::make_unique<ComboView>(w, *combo, parent);
    return nullptr;
}

} // namespace zova::forms

// Tab strips, tabbed dialogs and spin buttons.
#include "ControlView.h"
#include "Looks.h"

#include "Platform/Forms/SSTab.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/UpDown.h"

#include <QFrame>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolButton>

namespace zova::forms {

namespace {

// A row of tabs over a raised panel that fills the rest; a tabbed dialog's controls lie
// on the panel.
class TabPanel : public QWidget {
public:
    explicit TabPanel(QWidget* parent)
        : QWidget(parent), panel_(new QFrame(this)), bar_(new QTabBar(this)) {
        panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        panel_->setAutoFillBackground(false);
        bar_->setDrawBase(false);
        bar_->setExpanding(false);
        bar_->setUsesScrollButtons(false);
    }
    QTabBar* bar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        int h = std::min(bar_->sizeHint().height(), event->size().height());
        bar_->setGeometry(0, 0, event->size().width(), h);
        // The panel starts one pixel above the bar's bottom edge so the two overlap by a row. With
        // a size hint of 24 and a widget of 100 by 80, the bar takes 0,0,100,24 and the panel
        // 0,23,100,58. Lowering the panel keeps that shared row drawn by the bar.
        panel_->setGeometry(0, h - 1, event->size().width(), event->size().height() - h + 1);
        panel_->lower();
    }

private:
    QFrame* panel_;
    QTabBar* bar_;
};

// Gives the bar exactly the captions while keeping existing tabs at their indexes, so the current
// tab does not move needlessly. For example, tabs A,B,C with captions A,X drop C and rename B to
// X.
void showTabs(QTabBar* bar, const QStringList& captions) {
    bool same = bar->count() == captions.size();
    for (int i = 0; same && i < bar->count(); ++i)
        same = bar->tabText(i) == captions[i];
    // When nothing differs, returning early leaves the bar untouched, so sync sends no
    // currentChanged.
    if (same)
        return;
    while (bar->count() > captions.size())
        bar->removeTab(bar->count() - 1);
    for (int i = 0; i < captions.size(); ++i) {
        if (i < bar->count())
            bar->setTabText(i, captions[i]);
        else
            bar->addTab(captions[i]);
    }
}

class TabStripView : public ControlView {
public:
    TabStripView(FormWindow& w, TabStrip& strip, QWidget* parent)
        : ControlView(w, strip), strip_(strip), widget_(new TabPanel(parent)) {
        widget_->setFocusProxy(widget_->bar());
        // Changes made by sync are ignored, as is -1, which the bar reports when it has no tabs
        // left.
        QObject::connect(widget_->bar(), &QTabBar::currentChanged, [this](int tab) {
            if (!syncing() && tab >= 0)
                act([this, tab] { strip_.switchTab(tab); });
        });
    }
    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_->bar(); }
    void sync() override {
        QStringList captions;
        for (const auto& t : strip_.tabs().items())
            captions << qs(t->caption());
        showTabs(widget_->bar(), captions);
        // The model's item index is taken as one-based, while the bar counts from zero: index 1
        // selects tab 0. With no selected item the bar gets -1, which shows no current tab.
        int current = strip_.selectedItem() ? strip_.selectedItem()->index() - 1 : -1;
        if (widget_->bar()->currentIndex() != current)
            widget_->bar()->setCurrentIndex(current);
    }

private:
    TabStrip& strip_;
    TabPanel* widget_;
};

class SSTabView : public ControlView {
public:
    SSTabView(FormWindow& w, SSTab& tabs, QWidget* parent)
        : ControlView(w, tabs), tabs_(tabs), widget_(new TabPanel(parent)) {
        widget_->setFocusProxy(widget_->bar());
        QObject::connect(widget_->bar(), &QTabBar::currentChanged, [this](int tab) {
            if (!syncing() && tab >= 0)
                act([this, tab] { tabs_.switchTab(tab); });
        });
    }
    QWidget* widget() const override { return widget_; }
    QWidget* focusWidget() const override { return widget_->bar(); }
    void sync() override {
        QStringList captions;
        for (int16_t i = 0; i < tabs_.tabs(); ++i)
            captions << qs(tabs_.tabCaption(i));
        QTabBar* bar = widget_->bar();
        showTabs(bar, captions);
        // This runs after showTabs so that the bar has one tab per model tab. Unlike the tab
        // strip, these indexes are used as they stand.
        for (int16_t i = 0; i < tabs_.tabs(); ++i) {
            bar->setTabEnabled(i, tabs_.tabEnabled(i));
            bar->setTabVisible(i, tabs_.tabVisible(i));
        }
        if (bar->currentIndex() != tabs_.tab())
            bar->setCurrentIndex(tabs_.tab());
    }

private:
    SSTab& tabs_;
    TabPanel* widget_;
};

// Two arrows, one over the other (side by side in a spin button wider than high).
class UpDownView : public ControlView {
public:
    UpDownView(FormWindow& w, UpDown& spin, QWidget* parent)
        : ControlView(w, spin), spin_(spin), widget_(new Arrows(parent)) {
        // Each arrow auto-repeats while held, so every repeat is a separate spin in the model.
        // Arrows never take the focus, so it stays wherever it was.
        for (bool up : {true, false}) {
            auto* arrow = new QToolButton(widget_);
            arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            arrow->setAutoRepeat(true);
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setObjectName(up ? "up" : "down");
            QObject::connect(arrow, &QToolButton::clicked, [this, up] {
                if (!syncing())
                    act([this, up] { spin_.spin(up); });
            });
            (up ? widget_->up : widget_->down) = arrow;
        }
        widget_->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* widget() const override { return widget_; }
    void sync() override {}

private:
    struct Arrows : QWidget {
        using QWidget::QWidget;
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        // A spin button wider than high turns its arrows sideways, with down on the left and up on
        // the right. Any odd pixel goes to the second half: at width 15, down gets 7 and up gets
        // 8.
        void resizeEvent(QResizeEvent* e) override {
            int w = e->size().width(), h = e->size().height();
            if (w > h) {
                up->setArrowType(Qt::RightArrow);
                down->setArrowType(Qt::LeftArrow);
                down->setGeometry(0, 0, w / 2, h);
                up->setGeometry(w / 2, 0, w - w / 2, h);
            } else {
                up->setGeometry(0, 0, w, h / 2);
                down->setGeometry(0, h / 2, w, h - h / 2);
            }
        }
    };
    UpDown& spin_;
    Arrows* widget_;
};

} // namespace

// Each control kind is tried in turn. Any control other than these three gets null.
std::unique_ptr<ControlView> makeTabView(FormWindow& w, FormControl& c, QWidget* parent) {
    if (auto* strip = dynamic_cast<TabStrip*>(&c))
        return std::make_unique<TabStripView>(w, *strip, parent);
    if (auto* tabs = dynamic_cast<SSTab*>(&c))
        return std::make_unique<SSTabView>(w, *tabs, parent);
    if (auto* spin = dynamic_cast<UpDown*>(&c))
        return std::make_unique<UpDownView>(w, *spin, parent);
    return nullptr;
}

} // namespace zova::forms

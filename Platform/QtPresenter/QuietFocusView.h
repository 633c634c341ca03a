// An item view that the focus enters without choosing an item. Qt makes the first item of
// a view with none current its current one as the focus comes in by the keyboard: unseen,
// it was taken for the person's choice, and the first Down went on to the second item.
// Here nothing is chosen by the focus, and with nothing chosen, Down or Up chooses the
// first item; Home, End and the page keys choose the item they move to from the unseen
// current one, as Qt's do.
#pragma once

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace zova::forms {

template <class View> class QuietFocusView : public View {
public:
    using View::View;

    // Shows that nothing is chosen: no item selected; the current one stays where it is.
    void showNothingChosen() {
        QSignalBlocker quiet(this);
        this->clearSelection();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QSignalBlocker quiet(this);
        View::focusInEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        QItemSelectionModel* selection = this->selectionModel();
        bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || !moves(event->key()) || !selection || selection->hasSelection() ||
            this->model()->rowCount(this->rootIndex()) == 0) {
            View::keyPressEvent(event);
            return;
        }
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
            choose(this->model()->index(0, 0, this->rootIndex()));
            return;
        }
        // Home on the unseen current item stays there: it is chosen all the same.
        View::keyPressEvent(event);
        if (!selection->hasSelection() && this->currentIndex().isValid())
            choose(this->currentIndex());
    }

private:
    static bool moves(int key) {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    }

    // Makes the item current anew, so that the view reports it as chosen.
    void choose(const QModelIndex& index) {
        this->selectionModel()->clearCurrentIndex();
        this->setCurrentIndex(index);
    }
};

} // namespace zova::forms

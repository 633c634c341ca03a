// An item view that the focus enters without choosing an item. Qt makes the first item of
// a view with none current its current one as the focus comes in by the keyboard: unseen,
// it was taken for the person's choice, and the first Down went on to the second item.
// Here nothing is chosen by the focus, and with nothing chosen, Down or Up chooses the
// first item; Home, End and the page keys choose the item they move to from the unseen
// current one, as Qt's do, or from the top where there is none (the focus came with the
// mouse, or the items were filled anew).
#pragma once

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace zova::forms {

// A key that moves in a list, pressed alone: Up, Down, Home, End or a page key.
inline bool listMove(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event.key()) {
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

// The item that Home, End or a page key moves from in a list with no current item: its
// first, so that End goes to the last item and Page Down a page down. Qt took each of them
// to the first item. Invalid for any other key, or where an item is current or none is.
inline QModelIndex moveStart(const QAbstractItemView& view, const QKeyEvent& event) {
    if (!listMove(event) || event.key() == Qt::Key_Up || event.key() == Qt::Key_Down ||
        view.currentIndex().isValid() || !view.model())
        return {};
    return view.model()->index(0, 0, view.rootIndex());
}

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
        if (!listMove(*event) || !selection || selection->hasSelection() ||
            this->model()->rowCount(this->rootIndex()) == 0) {
            View::keyPressEvent(event);
            return;
        }
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
            choose(this->model()->index(0, 0, this->rootIndex()));
            return;
        }
        if (QModelIndex start = moveStart(*this, *event); start.isValid()) {
            QSignalBlocker quiet(this);
            selection->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
        }
        // Home on the unseen current item stays there: it is chosen all the same.
        View::keyPressEvent(event);
        if (!selection->hasSelection() && this->currentIndex().isValid())
            choose(this->currentIndex());
    }

private:
    // Makes the item current anew, so that the view reports it as chosen.
    void choose(const QModelIndex& index) {
        this->selectionModel()->clearCurrentIndex();
        this->setCurrentIndex(index);
    }
};

} // namespace zova::forms

// List boxes and list views: the model's items in the model's order; choosing one is the
// author's pick, a double-click the author's double-click.
#include "ControlView.h"
#include "Looks.h"
#include "Pictures.h"
#include "QuietFocusView.h"

#include "Platform/Forms/ImageList.h"
#include "Platform/Forms/ListBox.h"
#include "Platform/Forms/ListView.h"

#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>

namespace zova::forms {

namespace {

class ListBoxView : public ControlView {
public:
    ListBoxView(FormWindow& w, ListBox& list, QWidget* parent)
        : ControlView(w, list), list_(list), widget_(new QuietFocusView<QListWidget>(parent)) {
        QObject::connect(widget_, &QListWidget::currentRowChanged, [this](int row) {
            if (!syncing() && row >= 0)
                act([this, row] { list_.pick(Variant(row)); });
        });
        QObject::connect(widget_, &QListWidget::itemDoubleClicked, [this] {
            if (!syncing())
                act([this] { list_.dblClick(); });
        });
    }
    QWidget* widget() const override { return widget_; }

    void sync() override {
        bool same = widget_->count() == list_.listCount();
        for (int i = 0; same && i < widget_->count(); ++i)
            same = widget_->item(i)->text() == qs(list_.list(i));
        if (!same) {
            widget_->clear();
            for (int32_t i = 0; i < list_.listCount(); ++i)
                widget_->addItem(qs(list_.list(i)));
        }
        if (list_.listIndex() < 0)
            widget_->showNothingChosen();
        else if (widget_->currentRow() != list_.listIndex())
            widget_->setCurrentRow(list_.listIndex());
    }

private:
    ListBox& list_;
    QuietFocusView<QListWidget>* widget_;
};

// Report view: a row an item with its sub-items under the column headers. The other views:
// the items with their icons.
class ListViewView : public ControlView {
public:
    ListViewView(FormWindow& w, ListView& list, QWidget* parent)
        : ControlView(w, list), list_(list) {
        if (list.view() == lvwReport) {
            auto* tree = new QuietFocusView<QTreeWidget>(parent);
            tree->setRootIsDecorated(false);
            tree->setUniformRowHeights(true);
            tree->header()->setSectionsClickable(true);
            tree->header()->setStretchLastSection(false);
            QObject::connect(tree->header(), &QHeaderView::sectionClicked, [this](int column) {
                if (!syncing())
                    act([this, column] { list_.clickColumn(column + 1); });
            });
            QObject::connect(tree, &QTreeWidget::currentItemChanged, [this, tree] {
                if (!syncing())
                    chosen(tree->indexOfTopLevelItem(tree->currentItem()));
            });
            QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [this] { doubled(); });
            report_ = tree;
        } else {
            auto* icons = new QuietFocusView<QListWidget>(parent);
            icons->setViewMode(list.view() == lvwIcon ? QListView::IconMode : QListView::ListMode);
            icons->setFlow(list.view() == lvwList ? QListView::TopToBottom
                                                  : QListView::LeftToRight);
            icons->setWrapping(true);
            icons->setResizeMode(QListView::Adjust);
            icons->setMovement(QListView::Static);
            QObject::connect(icons, &QListWidget::currentRowChanged, [this](int row) {
                if (!syncing())
                    chosen(row);
            });
            QObject::connect(icons, &QListWidget::itemDoubleClicked, [this] { doubled(); });
            icons_ = icons;
        }
    }
    QWidget* widget() const override {
        return report_ ? static_cast<QWidget*>(report_) : static_cast<QWidget*>(icons_);
    }

    void sync() override {
        const auto& items = list_.listItems().items();
        const auto& columns = list_.columnHeaders().items();
        int selected = -1;
        if (report_) {
            QStringList headers;
            for (const auto& c : columns)
                headers << qs(c->text());
            int count = std::max<int>(1, static_cast<int>(columns.size()));
            if (report_->columnCount() != count)
                report_->setColumnCount(count);
            if (report_->headerItem()->text(0) != (headers.isEmpty() ? QString() : headers[0]) ||
                shownHeaders_ != headers) {
                report_->setHeaderLabels(headers);
                shownHeaders_ = headers;
                for (size_t i = 0; i < columns.size(); ++i)
                    report_->setColumnWidth(static_cast<int>(i), pixels(columns[i]->width()));
            }
            bool same = report_->topLevelItemCount() == static_cast<int>(items.size());
            for (int i = 0; same && i < report_->topLevelItemCount(); ++i)
                same = report_->topLevelItem(i)->data(0, Qt::UserRole).value<quintptr>() ==
                       reinterpret_cast<quintptr>(items[i].get());
            if (!same) {
                report_->clear();
                for (const auto& item : items) {
                    auto* row = new QTreeWidgetItem(report_);
                    row->setData(0, Qt::UserRole, reinterpret_cast<quintptr>(item.get()));
                }
            }
            for (int i = 0; i < report_->topLevelItemCount(); ++i) {
                const ListItem& item = *items[i];
                QTreeWidgetItem* row = report_->topLevelItem(i);
                if (row->text(0) != qs(item.text()))
                    row->setText(0, qs(item.text()));
                for (int c = 1; c < count; ++c) {
                    QString sub = qs(item.subItem(c));
                    if (row->text(c) != sub)
                        row->setText(c, sub);
                }
                if (row->icon(0).isNull() != item.smallIcon().isEmpty())
                    row->setIcon(0, pictureIcon(list_.smallIcons(), item.smallIcon()));
                if (&item == list_.selectedItem())
                    selected = i;
            }
            if (selected < 0)
                report_->showNothingChosen();
            else if (report_->currentItem() != report_->topLevelItem(selected))
                report_->setCurrentItem(report_->topLevelItem(selected));
        } else {
            bool same = icons_->count() == static_cast<int>(items.size());
            for (int i = 0; same && i < icons_->count(); ++i)
                same = icons_->item(i)->data(Qt::UserRole).value<quintptr>() ==
                       reinterpret_cast<quintptr>(items[i].get());
            if (!same) {
                icons_->clear();
                for (const auto& item : items) {
                    auto* row = new QListWidgetItem(icons_);
                    row->setData(Qt::UserRole, reinterpret_cast<quintptr>(item.get()));
                }
            }
            bool large = list_.view() == lvwIcon;
            for (int i = 0; i < icons_->count(); ++i) {
                const ListItem& item = *items[i];
                QListWidgetItem* row = icons_->item(i);
                if (row->text() != qs(item.text()))
                    row->setText(qs(item.text()));
                if (row->icon().isNull())
                    row->setIcon(large ? pictureIcon(list_.icons(), item.icon())
                                       : pictureIcon(list_.smallIcons(), item.smallIcon()));
                if (&item == list_.selectedItem())
                    selected = i;
            }
            if (selected < 0)
                icons_->showNothingChosen();
            else if (icons_->currentRow() != selected)
                icons_->setCurrentRow(selected);
        }
    }

private:
    void chosen(int index) {
        if (index >= 0)
            act([this, index] { list_.pick(Variant(index)); });
    }
    void doubled() {
        if (!syncing())
            act([this] { list_.dblClick(); });
    }

    ListView& list_;
    QuietFocusView<QTreeWidget>* report_ = nullptr;
    QuietFocusView<QListWidget>* icons_ = nullptr;
    QStringList shownHeaders_;
};

} // namespace

std::unique_ptr<ControlView> makeListView(FormWindow& w, FormControl& c, QWidget* parent) {
    if (auto* list = dynamic_cast<ListBox*>(&c))
        return std::make_unique<ListBoxView>(w, *list, parent);
    if (auto* view = dynamic_cast<ListView*>(&c))
        return std::make_unique<ListViewView>(w, *view, parent);
    return nullptr;
}

} // namespace zova::forms

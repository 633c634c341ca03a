// The tree view: the model's nodes level by level (a level is built again only when its
// nodes changed, and the tree is walked only when the model says something changed), their
// pictures, expansion and the selected node. A click on a node, a
// double-click, and opening or closing a node are the author's.
#include "ControlView.h"
#include "Looks.h"
#include "Pictures.h"
#include "QuietFocusView.h"

#include "Platform/Forms/ImageList.h"
#include "Platform/Forms/TreeView.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

#include <optional>

namespace zova::forms {

namespace {

class TreeViewView : public ControlView {
public:
    TreeViewView(FormWindow& w, TreeView& tree, QWidget* parent)
        : ControlView(w, tree), tree_(tree), widget_(new QuietFocusView<QTreeWidget>(parent)) {
        widget_->setHeaderHidden(true);
        widget_->setExpandsOnDoubleClick(false);
        widget_->setUniformRowHeights(true);
        widget_->setIndentation(pixels(static_cast<int32_t>(TreeView::indent)));
        // The keyboard moves to a node: a click on it. The mouse clicks once it has
        // pressed, so that its double-click is a double-click on the same node.
        QObject::connect(widget_, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* item) {
            if (!syncing() && item && QApplication::mouseButtons() == Qt::NoButton)
                click(nodeOf(item));
        });
        QObject::connect(widget_, &QTreeWidget::itemPressed, [this](QTreeWidgetItem* item) {
            if (!syncing())
                click(nodeOf(item));
        });
        QObject::connect(widget_, &QTreeWidget::itemDoubleClicked,
                         [this](QTreeWidgetItem* item) { dblClick(nodeOf(item)); });
        // Enter on a node does what a double-click on it does.
        widget_->installEventFilter(&enter_);
        enter_.onEnter = [this] {
            Node* node = tree_.selectedItem();
            if (node)
                dblClick(node);
            return node != nullptr;
        };
        auto expansion = [this](QTreeWidgetItem* item, bool open) {
            Node* node = nodeOf(item);
            if (!syncing() && node)
                act([this, node, open] {
                    if (alive(node))
                        node->setExpanded(open);
                });
        };
        QObject::connect(widget_, &QTreeWidget::itemExpanded,
                         [expansion](QTreeWidgetItem* i) { expansion(i, true); });
        QObject::connect(widget_, &QTreeWidget::itemCollapsed,
                         [expansion](QTreeWidgetItem* i) { expansion(i, false); });
    }
    QWidget* widget() const override { return widget_; }

    void sync() override {
        const ImageList* images = tree_.imageList();
        if (images != images_ || tree_.revision() != shownRevision_) {
            if (images != images_)
                icons_.clear();
            images_ = images;
            syncLevel(nullptr, tree_.roots());
            shownRevision_ = tree_.revision();
        }
        Node* selected = tree_.selectedItem();
        QTreeWidgetItem* current = selected ? itemOf(selected) : nullptr;
        if (!selected)
            widget_->showNothingChosen();
        else if (widget_->currentItem() != current)
            widget_->setCurrentItem(current);
    }

private:
    bool alive(const Node* node) const {
        for (const auto& n : tree_.nodes().items())
            if (n.get() == node)
                return true;
        return false;
    }

    void dblClick(Node* node) {
        if (!syncing() && node)
            act([this, node] {
                if (alive(node))
                    tree_.dblClickNode(*node);
            });
    }

    void click(Node* node) {
        if (node)
            act([this, node] {
                if (alive(node))
                    tree_.clickNode(*node);
            });
    }

    QTreeWidgetItem* itemOf(const Node* node) const {
        auto it = items_.find(node);
        return it == items_.end() ? nullptr : it->second;
    }

    Node* nodeOf(const QTreeWidgetItem* item) const {
        auto it = shown_.find(item);
        return it == shown_.end() ? nullptr : it->second.node;
    }

    int childCount(QTreeWidgetItem* parent) const {
        return parent ? parent->childCount() : widget_->topLevelItemCount();
    }
    QTreeWidgetItem* childAt(QTreeWidgetItem* parent, int i) const {
        return parent ? parent->child(i) : widget_->topLevelItem(i);
    }

    void forget(QTreeWidgetItem* item) {
        items_.erase(nodeOf(item));
        shown_.erase(item);
        for (int i = 0; i < item->childCount(); ++i)
            forget(item->child(i));
    }

    // The picture a node shows now: its selected image when it is selected and has one.
    static const Variant& shownPicture(const Node& node) {
        return node.selected() && !node.selectedImage().isEmpty() ? node.selectedImage()
                                                                  : node.image();
    }

    // The key under which a row keeps the picture it shows; empty for none.
    static String keyOf(const Variant& picture) {
        return picture.isEmpty() ? String() : picture.toString();
    }

    // Gives the item the node's text and picture where they differ from what it shows. The
    // picture's key is kept beside the item, so that an unchanged picture is not drawn again.
    void showNode(QTreeWidgetItem& item, const Node& node) {
        const StringView text = node.text();
        if (QStringView(item.text(0)) !=
            QStringView(text.data(), static_cast<qsizetype>(text.size())))
            item.setText(0, qs(text));
        const Variant& picture = shownPicture(node);
        String key = keyOf(picture);
        String& shownKey = shown_[&item].picture;
        if (shownKey != key) {
            item.setIcon(0, iconOf(key, picture));
            shownKey = std::move(key);
        }
    }

    // A new item that shows the node.
    QTreeWidgetItem* makeItem(Node& node) {
        auto* item = new QTreeWidgetItem(QStringList(qs(node.text())));
        const Variant& picture = shownPicture(node);
        String key = keyOf(picture);
        if (!key.empty())
            item->setIcon(0, iconOf(key, picture));
        shown_[item] = {&node, std::move(key)};
        items_[&node] = item;
        return item;
    }

    // The picture's icon, looked up in the image list once for each key it shows.
    QIcon iconOf(const String& key, const Variant& picture) const {
        auto it = icons_.find(key);
        if (it == icons_.end())
            it = icons_.emplace(key, pictureIcon(images_, picture)).first;
        return it->second;
    }

    void syncLevel(QTreeWidgetItem* parent, const std::vector<Node*>& nodes) {
        bool same = childCount(parent) == static_cast<int>(nodes.size());
        for (int i = 0; same && i < childCount(parent); ++i)
            same = nodeOf(childAt(parent, i)) == nodes[static_cast<size_t>(i)];
        // Items made now show their nodes already.
        const bool fresh = !same;
        if (!same) {
            QList<QTreeWidgetItem*> gone =
                parent ? parent->takeChildren() : QList<QTreeWidgetItem*>();
            if (!parent) {
                while (widget_->topLevelItemCount())
                    gone << widget_->takeTopLevelItem(0);
            }
            for (auto* item : gone)
                forget(item);
            qDeleteAll(gone);
            // Each new item shows its node before it joins the tree, which then draws it once.
            QList<QTreeWidgetItem*> made;
            made.reserve(static_cast<qsizetype>(nodes.size()));
            for (Node* node : nodes)
                made << makeItem(*node);
            if (parent)
                parent->addChildren(made);
            else
                widget_->addTopLevelItems(made);
        }
        for (int i = 0; i < childCount(parent); ++i) {
            QTreeWidgetItem* item = childAt(parent, i);
            Node* node = nodes[static_cast<size_t>(i)];
            if (!fresh)
                showNode(*item, *node);
            syncLevel(item, node->children());
            if (item->isExpanded() != node->expanded())
                item->setExpanded(node->expanded());
        }
    }

    struct EnterKey : QObject {
        std::function<bool()> onEnter;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::KeyPress)
                return false;
            auto* k = static_cast<QKeyEvent*>(event);
            bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            return enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && onEnter();
        }
    };

    TreeView& tree_;
    QuietFocusView<QTreeWidget>* widget_;
    EnterKey enter_;
    const ImageList* images_ = nullptr;
    mutable std::unordered_map<String, QIcon> icons_;
    // The tree's revision the rows show; none before the first walk.
    std::optional<uint64_t> shownRevision_;
    std::unordered_map<const Node*, QTreeWidgetItem*> items_;
    // What each item shows: its node and the key of its picture.
    struct Shown {
        Node* node = nullptr;
        String picture;
    };
    std::unordered_map<const QTreeWidgetItem*, Shown> shown_;
};

} // namespace

std::unique_ptr<ControlView> makeTreeView(FormWindow& w, FormControl& c, QWidget* parent) {
    if (auto* tree = dynamic_cast<TreeView*>(&c))
        return std::make_unique<TreeViewView>(w, *tree, parent);
    return nullptr;
}

} // namespace zova::forms

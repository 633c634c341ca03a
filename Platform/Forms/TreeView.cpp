#include "TreeView.h"

#include "Form.h"
#include "ImageList.h"

#include <algorithm>

namespace zova::forms {

namespace {

bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}

// The tree orders texts without regard to case.
bool textBefore(const Node* a, const Node* b) {
    const String& x = a->text();
    const String& y = b->text();
    return std::lexicographical_compare(
        x.begin(), x.end(), y.begin(), y.end(),
        [](char16_t l, char16_t r) { return toLowerAscii(l) < toLowerAscii(r); });
}

const PropertyHolder* orNothing(const Node* node) {
    if (!node)
        throw AutomationError(err::ObjectNotSet);
    return node;
}

} // namespace

// --- Node

void Node::setText(String text) {
    text_ = std::move(text);
    tree_->changed();
}

void Node::setExpanded(bool on) {
    if (expanded_ == on)
        return;
    expanded_ = on;
    tree_->changed();
    if (children_.empty())
        return;
    if (on && tree_->onExpand)
        tree_->onExpand(*this);
    if (!on && tree_->onCollapse)
        tree_->onCollapse(*this);
}

void Node::setSorted(bool on) {
    sorted_ = on;
    tree_->changed();
    if (on)
        std::stable_sort(children_.begin(), children_.end(), textBefore);
}

bool Node::selected() const {
    return tree_->selected_ == this;
}

void Node::setSelected(bool on) {
    tree_->changed();
    if (on)
        tree_->selected_ = this;
    else if (selected())
        tree_->selected_ = nullptr;
}

Node* Node::next() const {
    const auto& siblings = tree_->siblingsOf(this);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
}

Node* Node::previous() const {
    const auto& siblings = tree_->siblingsOf(this);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() || it == siblings.begin() ? nullptr : *(it - 1);
}

Node* Node::root() const {
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return const_cast<Node*>(n);
}

String Node::fullPath() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_)
        chain.push_back(n);
    String path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // A text that already ends in the separator (a root such as "D:\") takes no second
        // one.
        if (it != chain.rbegin() && !path.ends_with(tree_->pathSeparator_))
            path += tree_->pathSeparator_;
        path += (*it)->text_;
    }
    return path;
}

Variant Node::property(StringView name, const Variant& index) const {
    if (is(name, "Text"))
        return Variant(text_);
    if (is(name, "Tag"))
        return Variant(tag_);
    if (is(name, "Expanded"))
        return Variant(expanded_);
    if (is(name, "Sorted"))
        return Variant(sorted_);
    if (is(name, "Selected"))
        return Variant(selected());
    if (is(name, "FullPath"))
        return Variant(fullPath());
    if (is(name, "Children"))
        return Variant(static_cast<int16_t>(children_.size()));
    if (is(name, "Image"))
        return image_;
    if (is(name, "SelectedImage"))
        return selectedImage_;
    return CollectionMember::property(name, index);
}

const PropertyHolder* Node::child(StringView name, const Variant& index) const {
    if (is(name, "Parent"))
        return orNothing(parent_);
    if (is(name, "Child"))
        return orNothing(firstChild());
    if (is(name, "Next"))
        return orNothing(next());
    if (is(name, "Previous"))
        return orNothing(previous());
    if (is(name, "Root"))
        return root();
    return CollectionMember::child(name, index);
}

// --- TreeView

std::vector<Node*>& TreeView::siblingsOf(const Node* node) {
    return node->parent_ ? node->parent_->children_ : roots_;
}

void TreeView::placeSorted(std::vector<Node*>& siblings, Node* node) {
    auto at = std::upper_bound(siblings.begin(), siblings.end(), node, textBefore);
    siblings.insert(at, node);
}

ImageList* TreeView::imageList() const {
    if (imageListName_.empty() || !form())
        return nullptr;
    // A form makes its controls with itself and keeps them as long: the list found once is
    // the one for every node added.
    if (!images_)
        images_ = dynamic_cast<ImageList*>(form()->findControl(imageListName_, -1));
    return images_;
}

Node& TreeView::add(const Variant& relative, const Variant& relationship, const Variant& key,
                    const Variant& text, const Variant& image, const Variant& selectedImage) {
    Node* anchor = nullptr;
    if (!relative.isMissing() && !relative.isEmpty())
        anchor = &nodes_.item(relative);
    int16_t how = tvwNext;
    if (!relationship.isMissing() && !relationship.isEmpty())
        how = relationship.toInteger();
    if (how < tvwFirst || how > tvwChild)
        throw AutomationError(err::InvalidCall);
    nodes_.checkNewKey(key);
    const ImageList* images = imageList();
    checkPictureReference(images, image);
    checkPictureReference(images, selectedImage);

    auto node = std::make_shared<Node>(*this);
    node->text_ = text.isMissing() ? String() : text.toString();
    node->image_ = image.isMissing() ? Variant() : image;
    node->selectedImage_ = selectedImage.isMissing() ? Variant() : selectedImage;
    Node* raw = node.get();
    nodes_.insert(nodes_.count() + 1, std::move(node), key);
    changed();

    std::vector<Node*>* siblings = &roots_;
    auto at = roots_.end();
    if (anchor && how == tvwChild) {
        raw->parent_ = anchor;
        siblings = &anchor->children_;
        at = siblings->end();
    } else if (anchor) {
        raw->parent_ = anchor->parent_;
        siblings = &siblingsOf(anchor);
        auto self = std::find(siblings->begin(), siblings->end(), anchor);
        at = how == tvwFirst      ? siblings->begin()
             : how == tvwLast     ? siblings->end()
             : how == tvwPrevious ? self
                                  : self + 1;
    }
    if (raw->parent_ && raw->parent_->sorted_)
        placeSorted(*siblings, raw);
    else
        siblings->insert(at, raw);
    return *raw;
}

void TreeView::forget(Node* node) {
    changed();
    std::vector<Node*> pending{node};
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), n->children_.begin(), n->children_.end());
        if (selected_ == n)
            selected_ = nullptr;
        if (dropHighlight_ == n)
            dropHighlight_ = nullptr;
        nodes_.remove(n);
    }
}

Node& TreeView::addChild(Node& parent, MemberKey key, String text, const Variant& image,
                         const Variant& selectedImage) {
    nodes_.checkNewKey(key);
    const ImageList* images = imageList();
    checkPictureReference(images, image);
    checkPictureReference(images, selectedImage);
    auto node = std::make_shared<Node>(*this);
    node->text_ = std::move(text);
    node->image_ = image;
    node->selectedImage_ = selectedImage;
    node->parent_ = &parent;
    Node* raw = node.get();
    nodes_.insert(nodes_.count() + 1, std::move(node), std::move(key));
    changed();
    if (parent.sorted_)
        placeSorted(parent.children_, raw);
    else
        parent.children_.push_back(raw);
    return *raw;
}

void TreeView::remove(const Variant& indexOrKey) {
    auto keep = nodes_.at(indexOrKey); // the node outlives its removal for the caller
    auto& siblings = siblingsOf(keep.get());
    siblings.erase(std::find(siblings.begin(), siblings.end(), keep.get()));
    forget(keep.get());
    keep->parent_ = nullptr;
}

void TreeView::clear() {
    changed();
    roots_.clear();
    selected_ = nullptr;
    dropHighlight_ = nullptr;
    nodes_.clear();
}

void TreeView::visibleRows(const std::vector<Node*>& level, std::vector<Node*>& out) const {
    for (Node* n : level) {
        out.push_back(n);
        if (n->expanded_)
            visibleRows(n->children_, out);
    }
}

Node* TreeView::hitTest(double x, double y) const {
    if (x < 0 || y < 0)
        return nullptr;
    std::vector<Node*> rows;
    visibleRows(roots_, rows);
    auto row = static_cast<size_t>(y / rowHeight);
    return row < rows.size() ? rows[row] : nullptr;
}

Variant TreeView::property(StringView name, const Variant& index) const {
    if (is(name, "PathSeparator"))
        return Variant(pathSeparator_);
    return FormControl::property(name, index);
}

const PropertyHolder* TreeView::child(StringView name, const Variant& index) const {
    if (is(name, "Nodes"))
        return nodes_.reach(index);
    if (is(name, "SelectedItem"))
        return orNothing(selected_);
    if (is(name, "DropHighlight"))
        return orNothing(dropHighlight_);
    return FormControl::child(name, index);
}

void TreeView::design(StringView setting, const Variant& value) {
    if (is(setting, "ImageList")) {
        imageListName_ = toUtf8(value.toString());
        images_ = nullptr;
    } else if (is(setting, "PathSeparator"))
        pathSeparator_ = value.toString();
    else
        FormControl::design(setting, value);
}

Node& TreeView::nodeAtPath(const std::vector<String>& path) const {
    const std::vector<Node*>* level = &roots_;
    Node* found = nullptr;
    std::string written;
    for (const String& text : path) {
        written += (written.empty() ? "" : " / ") + toUtf8(text);
        auto it = std::find_if(level->begin(), level->end(),
                               [&](const Node* n) { return n->text_ == text; });
        if (it == level->end())
            throw AuthorError(displayName() + " has no node " + written);
        found = *it;
        level = &found->children_;
    }
    if (!found)
        throw AuthorError("no node path given for " + displayName());
    return *found;
}

void TreeView::selectNodePath(const std::vector<String>& path) {
    clickNode(nodeAtPath(path));
}

void TreeView::dblClickNode(const std::vector<String>& path) {
    dblClickNode(nodeAtPath(path));
}

void TreeView::clickNode(Node& clicked) {
    // Held, so that a handler that removes the node leaves nothing dangling.
    std::shared_ptr<Node> node = nodes_.at(Variant(clicked.index()));
    takeFocusForAuthor();
    std::vector<Node*> above;
    for (Node* n = node->parent_; n; n = n->parent_)
        above.insert(above.begin(), n);
    for (Node* n : above)
        n->setExpanded(true);
    std::vector<Node*> rows;
    visibleRows(roots_, rows);
    auto row = std::find(rows.begin(), rows.end(), node.get()) - rows.begin();
    double depth = static_cast<double>(above.size());
    if (onMouseDown)
        onMouseDown(1, 0, indent * depth + indent / 2, rowHeight * static_cast<double>(row) + 120);
    if (node->index() == 0)
        return;
    selected_ = node.get();
    changed();
    if (onNodeClick)
        onNodeClick(*node);
    if (onClick)
        onClick();
}

void TreeView::dblClickNode(Node& clicked) {
    std::shared_ptr<Node> node = nodes_.at(Variant(clicked.index()));
    clickNode(*node);
    if (onDblClick)
        onDblClick();
    if (node->index() != 0)
        node->setExpanded(!node->expanded_);
}

} // namespace zova::forms

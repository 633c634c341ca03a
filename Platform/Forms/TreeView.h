// A tree view: nodes added beside or beneath one another, with keys, texts, pictures of an
// image list and tags; the selected node; the node under a point; and the events of a
// click, a double-click, expanding and collapsing.
#pragma once

#include "FormControl.h"
#include "KeyedCollection.h"

namespace zova::forms {

class ImageList;
class TreeView;

// Where Nodes.Add places a node, relative to another.
inline constexpr int16_t tvwFirst = 0;    // first of the relative's siblings
inline constexpr int16_t tvwLast = 1;     // last of the relative's siblings
inline constexpr int16_t tvwNext = 2;     // right after the relative
inline constexpr int16_t tvwPrevious = 3; // right before the relative
inline constexpr int16_t tvwChild = 4;    // last child of the relative

class Node : public CollectionMember {
public:
    explicit Node(TreeView& tree) : tree_(&tree) {}

    const String& text() const { return text_; }
    void setText(String text);
    const String& tag() const { return tag_; }
    void setTag(String tag) { tag_ = std::move(tag); }
    const Variant& image() const { return image_; }
    const Variant& selectedImage() const { return selectedImage_; }

    bool expanded() const { return expanded_; }
    // Shows or hides the children. A change raises Expand or Collapse when the node has
    // children, as a click on its button does.
    void setExpanded(bool on);
    // True sorts the children by text now and keeps them sorted as more are added.
    bool sorted() const { return sorted_; }
    void setSorted(bool on);
    // The tree's selected node; selecting from the program raises no event.
    bool selected() const;
    void setSelected(bool on);

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    Node* firstChild() const { return children_.empty() ? nullptr : children_.front(); }
    Node* next() const;
    Node* previous() const;
    Node* root() const;
    // The texts from the root down to this node, joined by the tree's path separator; none
    // is added after a text that already ends in it.
    String fullPath() const;

    // Text, Key, Tag, Index, Expanded, Sorted, Selected, FullPath, Children, Image,
    // SelectedImage; Parent, Child, Next, Previous, Root as steps of a path.
    Variant property(StringView name, const Variant& index) const override;
    const PropertyHolder* child(StringView name, const Variant& index) const override;

private:
    friend class TreeView;
    TreeView* tree_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    String text_;
    String tag_;
    Variant image_;
    Variant selectedImage_;
    bool expanded_ = false;
    bool sorted_ = false;
};

class TreeView : public FormControl {
public:
    const char* kindName() const override { return "TreeView"; }

    // Nodes.Add(Relative, Relationship, Key, Text, Image, SelectedImage). Without a
    // relative the node is the last root; with one, the relationship (tvwNext when
    // omitted) places it. Fails before anything changes: 35601 / 35600 for a relative
    // that is not there, 35602 "Key is not unique in collection", 35603 for a key that is
    // a number, 35613 / 35601 / 35600 for a picture the image list has not, 5 for another
    // relationship.
    Node& add(const Variant& relative = Variant::missing(),
              const Variant& relationship = Variant::missing(),
              const Variant& key = Variant::missing(), const Variant& text = Variant::missing(),
              const Variant& image = Variant::missing(),
              const Variant& selectedImage = Variant::missing());
    // Nodes.Add(parent, tvwChild, key, text, image, selectedImage) with a key made of
    // shared parts (see MemberKey): what a walk that adds thousands of nodes with long
    // keys calls, without the parent's key made again for each child. Fails as add does.
    Node& addChild(Node& parent, MemberKey key, String text, const Variant& image,
                   const Variant& selectedImage);
    // Nodes.Remove: the node with everything beneath it.
    void remove(const Variant& indexOrKey);
    void clear();
    // Nodes(number or key).
    Node& node(const Variant& indexOrKey) const { return nodes_.item(indexOrKey); }
    const KeyedCollection<Node>& nodes() const { return nodes_; }
    const std::vector<Node*>& roots() const { return roots_; }

    Node* selectedItem() const { return selected_; }
    void setSelectedItem(Node* node) {
        selected_ = node;
        changed();
    }
    Node* dropHighlight() const { return dropHighlight_; }
    void setDropHighlight(Node* node) { dropHighlight_ = node; }
    const String& pathSeparator() const { return pathSeparator_; }
    void setPathSeparator(String separator) { pathSeparator_ = std::move(separator); }
    // The image list named by the design's "ImageList"; none when it names none.
    ImageList* imageList() const;

    // Goes up with every change of what a view of the tree shows: nodes added, removed or
    // moved, their texts and expansion, and the selection.
    uint64_t revision() const { return revision_; }

    // The node shown at a point (twips from the top left of the tree), if any: nodes show
    // one a row across the whole width, those beneath a collapsed node not at all.
    Node* hitTest(double x, double y) const;
    static constexpr double rowHeight = 255;
    static constexpr double indent = 285;

    std::function<void(Node& node)> onNodeClick;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(Node& node)> onExpand;
    std::function<void(Node& node)> onCollapse;
    std::function<void(int16_t Button, int16_t Shift, double x, double y)> onMouseDown;

    // Nodes(...), SelectedItem, DropHighlight as steps of a path; PathSeparator.
    Variant property(StringView name, const Variant& index) const override;
    const PropertyHolder* child(StringView name, const Variant& index) const override;
    // ("ImageList", name of the form's image list), ("PathSeparator", "\").
    void design(StringView setting, const Variant& value) override;

    // The author clicks the node at that path of texts from a root, opening the nodes
    // above it first: MouseDown, NodeClick, Click. The double-click then adds DblClick and
    // opens or closes the node when it has children.
    void selectNodePath(const std::vector<String>& path) override;
    void dblClickNode(const std::vector<String>& path) override;
    // The same on a node itself, as a click on its row does.
    void clickNode(Node& node);
    void dblClickNode(Node& node);

private:
    friend class Node;
    std::vector<Node*>& siblingsOf(const Node* node);
    void placeSorted(std::vector<Node*>& siblings, Node* node);
    void forget(Node* node);
    void changed() { ++revision_; }
    void visibleRows(const std::vector<Node*>& level, std::vector<Node*>& out) const;
    Node& nodeAtPath(const std::vector<String>& path) const;

    KeyedCollection<Node> nodes_;
    std::vector<Node*> roots_;
    Node* selected_ = nullptr;
    Node* dropHighlight_ = nullptr;
    String pathSeparator_ = u"\\";
    std::string imageListName_;
    // The form's control that imageListName_ names, once found.
    mutable ImageList* images_ = nullptr;
    uint64_t revision_ = 0;
};

} // namespace zova::forms

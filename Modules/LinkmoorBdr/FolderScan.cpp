#include "FolderScan.h"

#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/FolderWalk.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

namespace zova::linkmoor {

namespace {

// One walk of FillFolderTree. Each folder is walked once, told apart by its device and
// inode. The folders themselves are walked first, depth first; a link to a folder gets
// its node at once but is followed only after that, so a folder reached both in its own
// place and through links shows its sub-folders in its own place, and a link that leads
// back up or to a folder already shown stays a node without sub-folders. The walk stays
// on the start folder's file system and never enters the kernel's virtual ones. It holds
// one folder open at a time and keeps each node's name only: a node's key shares the
// path of its folder with its siblings' and its parent's (see forms::MemberKey). A folder
// that can be read but not searched is shown without its inside; a folder moved while it
// is walked leaves the walk in its parent, which goes on with the rest.
class TreeFill {
public:
    TreeFill(forms::TreeView& tree, const Variant& picture, const Variant& selectedPicture,
             const std::function<void(const forms::Node&)>& entered)
        : tree_(tree), picture_(picture), selectedPicture_(selectedPicture), entered_(entered) {}

    void run(forms::Node& start, const String& path) {
        auto folder = win32::OpenFolder::open(path);
        if (!folder) {
            start.setSorted(true);
            return;
        }
        device_ = folder->identity().device;
        startPath_ = path;
        chain_.push_back({&start, folder->identity()});
        walk(start, 0, std::move(*folder), std::make_shared<const forms::KeyPart>(nullptr, path));
        while (!links_.empty()) {
            Link link = std::move(links_.front());
            links_.pop_front();
            follow(link);
        }
    }

private:
    // A folder being walked: its node, its path (the prefix of its children's keys), its
    // sub-folders and how many of them have their nodes.
    struct Level {
        forms::Node* node;
        std::shared_ptr<const forms::KeyPart> path;
        std::vector<win32::SubFolder> subFolders;
        size_t next = 0;
        win32::FolderIdentity identity;
    };
    // A link to follow once the folders are walked: its node, how deep that lies beneath
    // the start, its name and the folder it led to when it was found.
    struct Link {
        forms::Node* node;
        std::shared_ptr<const forms::KeyPart> path;
        size_t depth;
        std::string native;
        win32::FolderIdentity linked;
    };
    // A folder on the way from the start to the one that links are opened from, as it
    // was when it was opened.
    struct Step {
        const forms::Node* node;
        win32::FolderIdentity identity;
    };

    bool onStartFileSystem(const win32::FolderIdentity& id) const { return id.device == device_; }

    bool mayWalk(const win32::OpenFolder& folder) {
        return onStartFileSystem(folder.identity()) && !folder.onVirtualFileSystem() &&
               visited_.insert(folder.identity()).second;
    }

    // Follows a link from its parent's folder, unless it led elsewhere or to a folder
    // walked already when it was found: then there is nothing to open.
    void follow(Link& link) {
        if (!onStartFileSystem(link.linked) || visited_.contains(link.linked)) {
            link.node->setSorted(true);
            return;
        }
        const win32::OpenFolder* parent = moveTo(*link.node->parent(), link.depth - 1);
        std::optional<win32::OpenFolder> target;
        if (parent)
            target = parent->openSubFolder({link.node->text(), std::move(link.native), true, {}});
        if (target)
            walk(*link.node, link.depth, std::move(*target), std::move(link.path));
        else
            link.node->setSorted(true);
    }

    // The folder of a node `depth` levels beneath the start, reached from the folder that
    // the last one was reached in: up by ".." while each folder above is still the one
    // that was opened there, then down by name (links followed), so that links met in the
    // order of the walk cost no more than the walk. From the start again when a folder on
    // the way was moved. None when the folder cannot be reached.
    const win32::OpenFolder* moveTo(const forms::Node& node, size_t depth) {
        std::vector<const forms::Node*> down;
        const forms::Node* shared = &node;
        size_t d = depth;
        while (d > 0 && (d >= chain_.size() || chain_[d].node != shared)) {
            down.push_back(shared);
            shared = shared->parent();
            --d;
        }
        if (!climbTo(d)) {
            for (size_t i = d; i > 0; --i)
                down.push_back(chain_[i].node);
            chain_.resize(1);
            at_ = win32::OpenFolder::open(startPath_);
            if (!at_ || at_->identity() != chain_.front().identity) {
                at_.reset();
                return nullptr;
            }
        }
        for (auto it = down.rbegin(); it != down.rend(); ++it) {
            at_ = at_->openSubFolder({(*it)->text(), toUtf8((*it)->text()), true, {}});
            if (!at_) {
                chain_.resize(1);
                return nullptr;
            }
            chain_.push_back({*it, at_->identity()});
        }
        return &*at_;
    }

    // Climbs the folder held open to the one `depth` levels beneath the start; false when
    // none is held or a folder above is not the one that was opened there.
    bool climbTo(size_t depth) {
        if (!at_)
            return false;
        while (chain_.size() > depth + 1) {
            chain_.pop_back();
            at_ = at_->openParent(chain_.back().identity);
            if (!at_)
                return false;
        }
        return true;
    }

    // The folder of a level, reached afresh from the start when it is still the one that
    // was walked there.
    std::optional<win32::OpenFolder> reopen(const Level& level, size_t depth) {
        std::optional<win32::OpenFolder> folder;
        if (const win32::OpenFolder* at = moveTo(*level.node, depth);
            at && at->identity() == level.identity)
            folder = std::move(at_);
        at_.reset();
        chain_.resize(1);
        return folder;
    }

    // Walks the hierarchy beneath an open folder `depth` levels beneath the start, depth
    // first, unless it was walked already or lies elsewhere; `path` is the node's
    // FullPath ending in "\". Whatever happens, each node ends sorted.
    void walk(forms::Node& top, size_t depth, win32::OpenFolder folder,
              std::shared_ptr<const forms::KeyPart> path) {
        if (!mayWalk(folder) || !folder.searchable()) {
            top.setSorted(true);
            return;
        }
        std::vector<Level> levels;
        levels.push_back({&top, std::move(path), folder.subFolders(), 0, folder.identity()});
        enter(top);
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.next == level.subFolders.size()) {
                level.node->setSorted(true);
                levels.pop_back();
                if (!levels.empty() && !climb(folder, levels, depth))
                    return;
                continue;
            }
            win32::SubFolder& sub = level.subFolders[level.next++];
            String name = StripNull(sub.name);
            forms::Node& node =
                tree_.addChild(*level.node, forms::MemberKey(level.path, name + u"Dir"), name,
                               picture_, selectedPicture_);
            auto nodePath = std::make_shared<const forms::KeyPart>(level.path, name + u'\\');
            if (sub.link) {
                links_.push_back({&node, std::move(nodePath), depth + levels.size(),
                                  std::move(sub.native), sub.linked});
                continue;
            }
            auto child = folder.openSubFolder(sub);
            if (!child || !mayWalk(*child)) {
                node.setSorted(true);
                continue;
            }
            std::vector<win32::SubFolder> below = child->subFolders();
            if (below.empty() || !child->searchable()) {
                node.setSorted(true);
                continue;
            }
            const win32::FolderIdentity identity = child->identity();
            folder = std::move(*child);
            levels.push_back({&node, std::move(nodePath), std::move(below), 0, identity});
            enter(node);
        }
    }

    // From the folder just walked back to the level above it. When that folder was moved
    // meanwhile, its level's folder is reached afresh; a level whose own folder was moved
    // too ends as far as it got. False when no level is left.
    bool climb(win32::OpenFolder& folder, std::vector<Level>& levels, size_t topDepth) {
        auto up = folder.openParent(levels.back().identity);
        while (!up) {
            up = reopen(levels.back(), topDepth + levels.size() - 1);
            if (up)
                break;
            levels.back().node->setSorted(true);
            levels.pop_back();
            if (levels.empty())
                return false;
        }
        folder = std::move(*up);
        return true;
    }

    void enter(const forms::Node& node) {
        if (entered_)
            entered_(node);
    }

    forms::TreeView& tree_;
    const Variant& picture_;
    const Variant& selectedPicture_;
    const std::function<void(const forms::Node&)>& entered_;
    String startPath_;
    dev_t device_ = 0;
    std::unordered_set<win32::FolderIdentity, win32::FolderIdentityHash> visited_;
    std::deque<Link> links_;
    // Where links are opened from: a folder held open, and the way to it from the start.
    std::optional<win32::OpenFolder> at_;
    std::vector<Step> chain_;
};

} // namespace

void FillFolderTree(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                    const Variant& selectedPicture) {
    FillFolderTree(tree, parent, picture, selectedPicture, nullptr);
}

void FillFolderTree(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                    const Variant& selectedPicture,
                    const std::function<void(const forms::Node&)>& entered) {
    TreeFill(tree, picture, selectedPicture, entered)
        .run(parent, outside::moduleSharedUtility().AddBackslash(parent.fullPath()));
}

String StripNull(StringView text) {
    return String(text.substr(0, text.find(u'\0')));
}

} // namespace zova::linkmoor

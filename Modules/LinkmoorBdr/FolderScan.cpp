#include "FolderScan.h"

#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/FolderWalk.h"

#include <deque>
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
// path of its folder with its siblings' and its parent's (see forms::MemberKey).
class TreeFill {
public:
    TreeFill(forms::TreeView& tree, const Variant& picture, const Variant& selectedPicture)
        : tree_(tree), picture_(picture), selectedPicture_(selectedPicture) {}

    void run(forms::Node& start, const String& path) {
        auto folder = win32::OpenFolder::open(path);
        if (!folder) {
            start.setSorted(true);
            return;
        }
        device_ = folder->identity().device;
        walk(start, std::move(*folder), std::make_shared<const forms::KeyPart>(nullptr, path));
        while (!links_.empty()) {
            Link link = std::move(links_.front());
            links_.pop_front();
            if (auto target = openThrough(path, start, *link.node))
                walk(*link.node, std::move(*target), std::move(link.path));
            else
                link.node->setSorted(true);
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
    struct Link {
        forms::Node* node;
        std::shared_ptr<const forms::KeyPart> path;
    };

    bool mayWalk(const win32::OpenFolder& folder) {
        return folder.identity().device == device_ && !folder.onVirtualFileSystem() &&
               visited_.insert(folder.identity()).second;
    }

    // The folder of a node beneath the start, opened name by name from the start folder
    // (links followed), so that no path grows past the system's limit.
    static std::optional<win32::OpenFolder>
    openThrough(const String& startPath, const forms::Node& start, const forms::Node& node) {
        std::vector<const forms::Node*> chain;
        for (const forms::Node* n = &node; n && n != &start; n = n->parent())
            chain.push_back(n);
        auto folder = win32::OpenFolder::open(startPath);
        for (auto it = chain.rbegin(); folder && it != chain.rend(); ++it)
            folder = folder->openSubFolder({(*it)->text(), toUtf8((*it)->text()), true});
        return folder;
    }

    // Walks the hierarchy beneath an open folder, depth first, unless it was walked already
    // or lies elsewhere; `path` is the node's FullPath ending in "\". Whatever happens,
    // each node ends sorted.
    void walk(forms::Node& top, win32::OpenFolder folder,
              std::shared_ptr<const forms::KeyPart> path) {
        if (!mayWalk(folder)) {
            top.setSorted(true);
            return;
        }
        std::vector<Level> levels;
        levels.push_back({&top, std::move(path), folder.subFolders(), 0, folder.identity()});
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.next == level.subFolders.size()) {
                level.node->setSorted(true);
                levels.pop_back();
                if (levels.empty())
                    break;
                auto up = folder.openParent(levels.back().identity);
                if (!up) {
                    // The tree was moved while it was walked: what is left of it is not.
                    for (Level& left : levels)
                        left.node->setSorted(true);
                    return;
                }
                folder = std::move(*up);
                continue;
            }
            const win32::SubFolder& sub = level.subFolders[level.next++];
            String name = StripNull(sub.name);
            forms::Node& node =
                tree_.addChild(*level.node, forms::MemberKey(level.path, name + u"Dir"), name,
                               picture_, selectedPicture_);
            auto nodePath = std::make_shared<const forms::KeyPart>(level.path, name + u'\\');
            if (sub.link) {
                links_.push_back({&node, std::move(nodePath)});
                continue;
            }
            auto child = folder.openSubFolder(sub);
            if (!child || !mayWalk(*child)) {
                node.setSorted(true);
                continue;
            }
            std::vector<win32::SubFolder> below = child->subFolders();
            const win32::FolderIdentity identity = child->identity();
            folder = std::move(*child);
            levels.push_back({&node, std::move(nodePath), std::move(below), 0, identity});
        }
    }

    forms::TreeView& tree_;
    const Variant& picture_;
    const Variant& selectedPicture_;
    dev_t device_ = 0;
    std::unordered_set<win32::FolderIdentity, win32::FolderIdentityHash> visited_;
    std::deque<Link> links_;
};

} // namespace

void FillFolderTree(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                    const Variant& selectedPicture) {
    TreeFill(tree, picture, selectedPicture)
        .run(parent, outside::moduleSharedUtility().AddBackslash(parent.fullPath()));
}

String StripNull(StringView text) {
    return String(text.substr(0, text.find(u'\0')));
}

} // namespace zova::linkmoor

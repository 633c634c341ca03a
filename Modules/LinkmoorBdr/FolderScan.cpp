#include "FolderScan.h"

#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/FolderWalk.h"

#include <deque>
#include <unordered_set>
#include <utility>

namespace zova::linkmoor {

namespace {

// One walk of FillFolderTree. Each folder is walked once, told apart by its device and
// inode. The folders themselves are walked first, depth first; a link to a folder gets
// its node at once but is followed only after that, so a folder reached both in its own
// place and through links shows its sub-folders in its own place, and a link that leads
// back up or to a folder already shown stays a node without sub-folders.
class TreeFill {
public:
    TreeFill(forms::TreeView& tree, const Variant& picture, const Variant& selectedPicture)
        : tree_(tree), picture_(picture), selectedPicture_(selectedPicture) {}

    void run(forms::Node& start, const String& path) {
        follow(start, path);
        while (!links_.empty()) {
            auto [node, linkPath] = std::move(links_.front());
            links_.pop_front();
            follow(*node, linkPath);
        }
    }

private:
    // Walks the folder of a node unless it was walked already; `path` is the node's
    // FullPath ending in "\". Whatever happens, the node ends sorted.
    void follow(forms::Node& node, const String& path) {
        auto folder = win32::OpenFolder::open(path);
        if (folder && visited_.insert(folder->identity()).second)
            fillBeneath(node, path, *folder);
        else
            node.setSorted(true);
    }

    void fillBeneath(forms::Node& parent, const String& path, const win32::OpenFolder& folder) {
        const std::vector<win32::SubFolder> subFolders = folder.subFolders();
        // Nodes.Add's relative: the parent's key, or its number when it has none.
        const Variant relative =
            parent.key().empty() ? Variant(parent.index()) : Variant(parent.key());
        for (const win32::SubFolder& sub : subFolders) {
            String name = StripNull(sub.name);
            forms::Node& node =
                tree_.add(relative, Variant(forms::tvwChild), Variant(path + name + u"Dir"),
                          Variant(name), picture_, selectedPicture_);
            if (sub.link) {
                links_.emplace_back(&node, path + name + u'\\');
                continue;
            }
            auto child = folder.openSubFolder(sub);
            if (child && visited_.insert(child->identity()).second)
                fillBeneath(node, path + name + u'\\', *child);
            else
                node.setSorted(true);
        }
        parent.setSorted(true);
    }

    forms::TreeView& tree_;
    const Variant& picture_;
    const Variant& selectedPicture_;
    std::unordered_set<win32::FolderIdentity, win32::FolderIdentityHash> visited_;
    std::deque<std::pair<forms::Node*, String>> links_;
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

#include "FolderScan.h"

#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/FolderWalk.h"

#include <unordered_set>
#include <utility>

namespace zova::linkmoor {

namespace {

using Visited = std::unordered_set<win32::FolderIdentity, win32::FolderIdentityHash>;

// Nodes.Add's relative: the parent's key, or its number when it has none.
Variant relativeOf(const forms::Node& parent) {
    return parent.key().empty() ? Variant(parent.index()) : Variant(parent.key());
}

// `path` is the parent's FullPath ending in "\"; `visited` holds every folder walked so
// far, so a folder reached again through a link is shown but not walked a second time.
void fillBeneath(forms::TreeView& tree, forms::Node& parent, const String& path,
                 const win32::OpenFolder& folder, const Variant& picture,
                 const Variant& selectedPicture, Visited& visited) {
    const std::vector<win32::SubFolder> subFolders = folder.subFolders();
    const Variant relative = relativeOf(parent);
    for (const win32::SubFolder& sub : subFolders) {
        String name = StripNull(sub.name);
        forms::Node& node =
            tree.add(relative, Variant(forms::tvwChild), Variant(path + name + u"Dir"),
                     Variant(name), picture, selectedPicture);
        auto child = folder.openSubFolder(sub);
        if (!child || !visited.insert(child->identity()).second)
            continue;
        fillBeneath(tree, node, path + name + u'\\', *child, picture, selectedPicture, visited);
    }
    parent.setSorted(true);
}

} // namespace

void FillFolderTree(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                    const Variant& selectedPicture) {
    const String path = outside::moduleSharedUtility().AddBackslash(parent.fullPath());
    auto folder = win32::OpenFolder::open(path);
    if (!folder) {
        parent.setSorted(true);
        return;
    }
    Visited visited{folder->identity()};
    fillBeneath(tree, parent, path, *folder, picture, selectedPicture, visited);
}

String StripNull(StringView text) {
    return String(text.substr(0, text.find(u'\0')));
}

} // namespace zova::linkmoor

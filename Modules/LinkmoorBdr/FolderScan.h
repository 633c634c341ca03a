// The folder scan of the link builder's folder trees, and the cut of a name buffer.
#pragma once

#include "Platform/Automation/Variant.h"
#include "Platform/Forms/TreeView.h"

#include <functional>

namespace zova::linkmoor {

// Adds the whole hierarchy of sub-folders of the parent node's folder (its FullPath)
// beneath it, depth first, each folder a node with the key "<folder>\<name>Dir", its name
// as text and the pictures given; hidden folders count, files never do. Each parent's
// children are then kept sorted by text. A folder that cannot be searched adds nothing.
// Each folder is walked once, told apart by its device and inode, and links to folders
// are followed after the folders themselves: a folder reached again (a link that leads
// back up, several links that lead to one folder, a link to a folder shown in its own
// place) is shown but not walked a second time. The walk stays on the file system of the
// parent's folder and never enters the kernel's virtual ones (a link there is shown, not
// walked); folders whose names a Windows path cannot hold are left out. No depth is too
// deep: the walk holds one folder open at a time and the nodes' keys share their paths,
// so time and memory grow with the number of folders, links included. A folder that can
// be read but not searched is shown without sub-folders; a folder moved away while it is
// walked keeps what was added of it, and the walk goes on with the rest. A failure of the
// tree (a key already there) goes to the caller; the nodes added so far stay.
void FillFolderTree(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                    const Variant& selectedPicture);
// The same, calling `entered` with each folder's node when the walk enters the folder,
// once its sub-folders are read and before any of them is walked: the moment at which a
// test changes the tree under the walk.
void FillFolderTree(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                    const Variant& selectedPicture,
                    const std::function<void(const forms::Node&)>& entered);

// The part of the text before its first NUL; the whole text when it holds none.
String StripNull(StringView text);

} // namespace zova::linkmoor

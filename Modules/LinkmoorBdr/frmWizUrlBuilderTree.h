// What the link wizard and the save dialog share about their folder trees: the pictures
// of FilesImages, the root node of the base folder, and the rule for a folder that has
// gone since the tree was filled.
#pragma once

#include "Platform/Forms/Form.h"
#include "Platform/Forms/TreeView.h"

#include <vector>

namespace zova::linkmoor {

// The pictures of FilesImages, in their order.
const std::vector<forms::DesignSetting>& filesImagesDesign();

// The root node of a folder tree: key "Root", the base folder as its text, the picture
// "MyComp", its children sorted, expanded, drop-highlighted and selected.
forms::Node& AddFolderRoot(forms::TreeView& tree, const String& baseFolder);

// The whole sub-folder hierarchy of the base folder beneath the root, each folder with the
// picture "Closed" and the second picture when selected.
void FillFolderNodes(forms::TreeView& tree, forms::Node& root);

// A folder node other than the root whose folder no longer exists is removed with
// everything beneath it, and the root becomes the selected node: True then.
bool RemoveVanishedFolder(forms::TreeView& tree, forms::Node& node);

} // namespace zova::linkmoor

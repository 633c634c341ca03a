#include "frmWizUrlBuilderTree.h"

#include "FolderScan.h"

#include "Platform/Outside/SharedUtility.h"

namespace zova::linkmoor {

const std::vector<forms::DesignSetting>& filesImagesDesign() {
    static const std::vector<forms::DesignSetting> pictures{
        {u"ListImage", u"Closed"},   {u"ListImage", u"Open"},      {u"ListImage", u"NetHood"},
        {u"ListImage", u"HtmlFile"}, {u"ListImage", u"Download"},  {u"ListImage", u"MyComp"},
        {u"ListImage", u"TextFile"}, {u"ListImage", u"OtherFile"}, {u"ListImage", u"Pictures"},
    };
    return pictures;
}

forms::Node& AddFolderRoot(forms::TreeView& tree, const String& baseFolder) {
    forms::Node& root = tree.add(Variant::missing(), Variant::missing(), Variant(u"Root"),
                                 Variant(baseFolder), Variant(u"MyComp"));
    root.setSorted(true);
    root.setExpanded(true);
    tree.setDropHighlight(&root);
    root.setSelected(true);
    return root;
}

void FillFolderNodes(forms::TreeView& tree, forms::Node& root) {
    FillFolderTree(tree, root, Variant(u"Closed"), Variant(int16_t(2)));
}

bool RemoveVanishedFolder(forms::TreeView& tree, forms::Node& node) {
    if (node.index() <= 1 || outside::moduleSharedUtility().FolderExists(node.fullPath()))
        return false;
    forms::Node& root = *node.root();
    tree.remove(Variant(node.index()));
    root.setSelected(true);
    return true;
}

} // namespace zova::linkmoor

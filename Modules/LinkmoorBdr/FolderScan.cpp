#include "FolderScan.h"

#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/DriveMap.h"
#include "Platform/Win32/FileSearch.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace zova::linkmoor {

namespace {

using FolderId = std::pair<dev_t, ino_t>;

std::optional<FolderId> folderId(StringView path) {
    auto native = win32::toNativePath(path);
    struct stat st {};
    if (!native || ::stat(native->c_str(), &st) != 0)
        return std::nullopt;
    return FolderId{st.st_dev, st.st_ino};
}

// `above` holds the folders from the start folder down to the parent's, so that a link
// back to one of them is not followed.
void fillBeneath(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                 const Variant& selectedPicture, std::vector<FolderId>& above) {
    String path = outside::moduleSharedUtility().AddBackslash(parent.fullPath());
    std::vector<String> names;
    if (auto found = win32::FindFiles(path + u"*.*")) {
        for (const win32::FindData& entry : *found) {
            String name = StripNull(entry.cFileName);
            if (name == u"." || name == u"..")
                continue;
            if (entry.dwFileAttributes & win32::FILE_ATTRIBUTE_DIRECTORY)
                names.push_back(std::move(name));
        }
    }
    for (const String& name : names) {
        forms::Node& node =
            tree.add(Variant(parent.index()), Variant(forms::tvwChild),
                     Variant(path + name + u"Dir"), Variant(name), picture, selectedPicture);
        auto id = folderId(path + name);
        if (!id || std::find(above.begin(), above.end(), *id) != above.end())
            continue;
        above.push_back(*id);
        fillBeneath(tree, node, picture, selectedPicture, above);
        above.pop_back();
    }
    parent.setSorted(true);
}

} // namespace

void FillFolderTree(forms::TreeView& tree, forms::Node& parent, const Variant& picture,
                    const Variant& selectedPicture) {
    std::vector<FolderId> above;
    if (auto id = folderId(parent.fullPath()))
        above.push_back(*id);
    fillBeneath(tree, parent, picture, selectedPicture, above);
}

String StripNull(StringView text) {
    return String(text.substr(0, text.find(u'\0')));
}

} // namespace zova::linkmoor

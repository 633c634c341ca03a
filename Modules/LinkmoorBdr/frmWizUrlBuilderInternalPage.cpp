// The link wizard's internal page: the folder tree beneath the base folder, the files of
// the chosen folder with their MIME types, and the target of the link in CTo.
#include "frmWizUrlBuilder.h"

#include "FolderScan.h"
#include "frmWizUrlBuilderTree.h"

#include "Platform/Automation/Dispatch.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/FileSearch.h"

#include <array>

namespace zova::linkmoor {

namespace {

using forms::Screen;

// Id of ZoRfc1's method that mimeTypeOf calls with a file name.
constexpr int32_t GetMimeTypeOfFileId = 0x60030008;
// The attributes of an entry that the list shows: normal, archive or system.
constexpr uint32_t listedAttributes =
    win32::FILE_ATTRIBUTE_NORMAL | win32::FILE_ATTRIBUTE_ARCHIVE | win32::FILE_ATTRIBUTE_SYSTEM;

// Picks the list icon key: the exact page types first, then any type containing "image/" or
// "text/" anywhere. "text/css" gives HtmlFile, "image/png" Pictures, "text/plain" TextFile,
// "application/pdf" OtherFile.
const char16_t* pictureFor(const String& type) {
    static constexpr std::array<std::u16string_view, 5> pageTypes{
        u"text/html", u"text/css", u"text/asp", u"text/javascript", u"text/vbscript"};
    for (auto page : pageTypes)
        if (type == page)
            return u"HtmlFile";
    if (type.find(u"image/") != String::npos)
        return u"Pictures";
    if (type.find(u"text/") != String::npos)
        return u"TextFile";
    return u"OtherFile";
}

} // namespace

void frmWizUrlBuilder::wireInternalPage() {
    FolderView.wire().onNodeClick = [this](forms::Node& node) { FolderView_NodeClick(node); };
    FileView.wire().onColumnClick = [this](forms::ColumnHeader& column) {
        FileView_ColumnClick(column);
    };
    FileView.wire().onClick = [this] { FileView_Click(); };
    FileView.wire().onItemClick = [this](forms::ListItem& item) { FileView_ItemClick(item); };
    FileView.wire().onMouseDown = [this](int16_t b, int16_t s, double x, double y) {
        FileView_MouseDown(b, s, x, y);
    };
    CTo.wire().onChange = [this] { CTo_Change(); };
}

String frmWizUrlBuilder::selectedFolder() const {
    forms::Node* node = FolderView->selectedItem();
    // Each caller of selectedFolder (ubGetLocalDir, ubGetLocalFiles, chooseFile) needs a selected
    // node, or it throws.
    if (!node)
        throw AutomationError(err::ObjectNotSet);
    return outside::moduleSharedUtility().AddBackslash(node->fullPath());
}

void frmWizUrlBuilder::ubGetLocalDir(const String& lpLocalFolder, bool RootFlag) {
    Screen::setMousePointer(forms::vbHourglass);
    // With RootFlag the tree is rebuilt from the folder as root; otherwise it is left as it is and
    // CTo takes the selected node.
    if (RootFlag) {
        forms::Node& root = AddFolderRoot(*FolderView, lpLocalFolder);
        CTo->setText(outside::moduleSharedUtility().AddBackslash(lpLocalFolder));
        FillFolderNodes(*FolderView, root);
    } else {
        CTo->setText(selectedFolder());
    }
    // Both branches end in ubGetLocalFiles, which sets CTo again from the selected node.
    ubGetLocalFiles(lpLocalFolder);
}

void frmWizUrlBuilder::ubGetLocalFiles(const String& lpLocalFolder) {
    Screen::setMousePointer(forms::vbHourglass);
    CTo->setText(selectedFolder());
    String folder = outside::moduleSharedUtility().AddBackslash(lpLocalFolder);
    // Lists the folder's entries with "*.*" and adds those carrying any listed attribute; "." and
    // ".." are dropped in ubGetFileIcon.
    if (auto found = win32::FindFiles(folder + u"*.*")) {
        // The search record already holds each entry's attributes: no entry is read twice.
        for (const win32::FindData& entry : *found)
            if (entry.dwFileAttributes & listedAttributes)
                ubGetFileIcon(StripNull(entry.cFileName));
    }
    // Restores the pointer that this method and ubGetLocalDir set to the hourglass.
    Screen::setMousePointer(forms::vbDefault);
}

String frmWizUrlBuilder::mimeTypeOf(const String& fileName) const {
    Args args{Variant(fileName)};
    return invokeId(ZoRfc1->object(), GetMimeTypeOfFileId, MemberKind::Method, args).toString();
}

void frmWizUrlBuilder::ubGetFileIcon(const String& name) {
    if (name == u"." || name == u"..")
        return;
    // The MIME type decides the icon key, and the file name becomes the item's text.
    String type = mimeTypeOf(name);
    forms::ListItem& item = FileView->addItem(Variant::missing(), Variant::missing(), Variant(name),
                                              Variant::missing(), Variant(pictureFor(type)));
    // The MIME type goes into the second column, which a click on that header sorts with sort key
    // 1.
    item.setSubItem(1, mimeTypeOf(name));
}

void frmWizUrlBuilder::FileView_ColumnClick(forms::ColumnHeader& ColumnHeader) {
    // Flips between 1 and 0, so the first click sorts ascending and the next descending.
    sortToggle_ ^= 1;
    // Column indexes start at 1 and sort keys at 0: the second column gives sort key 1.
    FileView->setSortKey(static_cast<int16_t>(ColumnHeader.index() - 1));
    FileView->setSortOrder(sortToggle_ == 1 ? forms::lvwAscending : forms::lvwDescending);
    FileView->setSorted(true);
}

void frmWizUrlBuilder::chooseFile() {
    forms::ListItem* item = FileView->selectedItem();
    // The target is the selected folder plus the selected file, or the folder alone when no file
    // is selected.
    CTo->setText(item ? selectedFolder() + item->text() : selectedFolder());
}

void frmWizUrlBuilder::FolderView_NodeClick(forms::Node& Node) {
    CTo->setText(outside::moduleSharedUtility().AddBackslash(Node.fullPath()));
    Node.setSelected(true);
    forms::Node& root = *Node.root();
    FileView->clearItems();
    // When RemoveVanishedFolder reports true for the node, the list shows the root folder's files
    // rather than the node's.
    if (RemoveVanishedFolder(*FolderView, Node))
        ubGetLocalFiles(root.fullPath());
    else
        ubGetLocalFiles(Node.fullPath());
}

} // namespace zova::linkmoor

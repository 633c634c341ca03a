// A form holding only a folder tree and its image list, as the dialogs' trees are set up:
// what the folder scan fills in its tests and its benchmark.
#pragma once

#include "Modules/LinkmoorBdr/frmWizUrlBuilderTree.h"

#include "Platform/Forms/CommonControls.h"
#include "Platform/Forms/Form.h"

namespace zova::linkmoor {

inline const forms::FormDesign& scanTreeDesign() {
    using namespace zova::forms;
    static const FormDesign d{"frmScanTree",
                              u"Scan",
                              3000,
                              3000,
                              {{make<TreeView>,
                                "FolderView",
                                "",
                                {120, 120, 2000, 2000},
                                u"",
                                {{u"ImageList", u"FilesImages"}, {u"PathSeparator", u"\\"}}},
                               {make<ImageList>, "FilesImages", "", {}, u"", filesImagesDesign()}}};
    return d;
}

} // namespace zova::linkmoor

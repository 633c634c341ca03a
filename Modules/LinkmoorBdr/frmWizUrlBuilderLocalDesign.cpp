// The save dialog's table of controls.
#include "frmWizUrlBuilderLocal.h"
#include "frmWizUrlBuilderTree.h"

namespace zova::linkmoor {

namespace {

using namespace forms;

ControlDesign extensionOption(int16_t index, const char16_t* caption, int32_t left, int32_t top,
                              int32_t tabIndex) {
    std::vector<DesignSetting> settings{{u"TabIndex", tabIndex}};
    if (index == 0)
        settings.push_back({u"Value", true});
    return {make<OptionButton>, "CExtension", "Frame3", {left, top, 855, 255}, caption,
            settings,           index};
}

} // namespace

const FormDesign& frmWizUrlBuilderLocalDesign() {
    static const FormDesign d{
        "frmWizUrlBuilderLocal",
        u"Save File As",
        3825,
        6135,
        {
            {make<Frame>, "Frame1", "", {120, 0, 3615, 5655}, u"", {{u"TabIndex", 0}}},
            {make<TreeView>,
             "FolderView",
             "Frame1",
             {120, 240, 3375, 2895},
             u"",
             {{u"ImageList", u"FilesImages"}, {u"PathSeparator", u"\\"}, {u"TabIndex", 1}}},
            {make<CommandButton>,
             "cmdNewFolder",
             "Frame1",
             {120, 3240, 3375, 315},
             u"&New Folder",
             {{u"TabIndex", 2}}},
            {make<Frame>,
             "Frame2",
             "Frame1",
             {120, 3700, 3375, 1830},
             u"&Filename",
             {{u"TabIndex", 3}}},
            {make<TextBox>, "CFilename", "Frame2", {120, 240, 3135, 315}, u"", {{u"TabIndex", 4}}},
            {make<Frame>,
             "Frame3",
             "Frame2",
             {120, 600, 3135, 1095},
             u"&Extension",
             {{u"TabIndex", 5}}},
            extensionOption(0, u"&Htm", 120, 240, 6),
            extensionOption(1, u"Sh&t", 960, 240, 7),
            extensionOption(2, u"As&p", 2040, 240, 8),
            extensionOption(3, u"Css", 120, 480, 9),
            extensionOption(4, u"&Js", 960, 480, 10),
            extensionOption(5, u"&Vbs", 2040, 480, 11),
            extensionOption(8, u"&Map", 120, 720, 12),
            extensionOption(9, u"&Imp", 960, 720, 13),
            extensionOption(10, u"C&df", 2040, 720, 14),
            {make<CommandButton>,
             "CmdOk",
             "",
             {1440, 5760, 1095, 300},
             u"&Ok",
             {{u"TabIndex", 15}}},
            {make<CommandButton>,
             "CmdCancel",
             "",
             {2640, 5760, 1095, 300},
             u"&Cancel",
             {{u"TabIndex", 16}}},
            {make<ImageList>, "FilesImages", "", {}, u"", filesImagesDesign()},
        },
        {{"cmdNewFolder", u"&Nouveau Dossier"}, {"Frame3", u"E&xtension"}},
    };
    return d;
}

namespace {
const FormRegistration registration(frmWizUrlBuilderLocalDesign());
} // namespace

} // namespace zova::linkmoor

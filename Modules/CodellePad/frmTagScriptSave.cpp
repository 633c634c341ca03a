// The source link and the saving of the script, through the hosted link builder or the
// common Save dialog.
#include "ModConvert.h"
#include "ScrPadProperties.h"
#include "ScriptPadSettings.h"
#include "frmTagScript.h"

#include "Modules/Common/BackupFile.h"
#include "Modules/Common/ControlSettings.h"
#include "Modules/Common/DialogGuard.h"
#include "Platform/Forms/Presenter.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Outside/SharedUtility.h"
#include "Platform/Win32/CodePage.h"

namespace zova::scrpad {

using namespace forms;

namespace {

constexpr int32_t idFilter = 0x6803000E;
constexpr int32_t idCreateLocalLink = 0x60030015;
constexpr int32_t idCreateExternalLink = 0x60030016;
constexpr int32_t idSaveFile = 0x60030018;
constexpr int32_t urlFtrJavaScript = 5;
constexpr int32_t urlFtrVBScript = 10;
constexpr int32_t urlFileJs = 4;
constexpr int32_t urlFileVbs = 5;
constexpr int32_t saveFlags = 0x280806;

String headerLine(int32_t language) {
    if (language == scrFrench)
        return u"<!-- Feuille de Style créée par Zova Codelle Pad -->";
    if (language == scrEnglish)
        return u"<!-- Styles Sheet created with Zova Codelle Pad -->";
    return {};
}

// The first line of the message that tells the author the script was not saved.
String notSavedMessage(int32_t language, const String& path) {
    if (language == scrFrench)
        return u"Le script n'a pas pu être enregistré dans " + path + u" :";
    return u"The script could not be saved to " + path + u":";
}

// Why a file that is there was left as it was: its previous version could not be kept.
String backupNotMadeMessage(int32_t language, const String& path) {
    const String backup = common::backupName(path);
    if (language == scrFrench)
        return u"La copie de sauvegarde " + backup +
               u" n'a pas pu être faite ; le fichier est resté tel quel.";
    return u"Its backup " + backup + u" could not be made, so the file was left as it was.";
}

} // namespace

bool frmTagScript::vbScriptChosen() {
    return equalsNoCase(CLanguage->text(), u"vbscript");
}

void frmTagScript::CSrc_Change() {
    const bool noSource = CSrc->text().empty();
    Frame4->setEnabled(noSource);
    Frame5->setEnabled(noSource);
    UpdateControls();
}

// A failing link builder leaves the source as it was, quietly; the pointer is the default
// again whether or not the link builder showed a dialog.
void frmTagScript::cmdSrc_Click() {
    {
        DialogGuard pointer;
        try {
            const ObjectRef builder = ZoUrlBdr1->object();
            Args filter{Variant(vbScriptChosen() ? urlFtrVBScript : urlFtrJavaScript)};
            invokeId(builder, idFilter, MemberKind::PropertyPut, filter);
            const ControlSettings& s = controlSettings();
            if (s.HtmlLocalLink) {
                Args args{Variant(s.HtmlBasePath), Variant(s.HtmlFileName), Variant(true),
                          Variant(false),          Variant(CSrc->text()),   Variant::missing()};
                invokeId(builder, idCreateLocalLink, MemberKind::Method, args);
            } else {
                Args args{Variant(true), Variant(false), Variant(CSrc->text()), Variant::missing()};
                invokeId(builder, idCreateExternalLink, MemberKind::Method, args);
            }
        } catch (const AutomationError&) {
        }
    }
    CSrc->setFocus();
}

void frmTagScript::ZoUrlBdr1_NewLinkCreated(const String& Url) {
    CSrc->setText(Url);
}

void frmTagScript::CmdSave_Click() {
    const ControlSettings& s = controlSettings();
    if (s.HtmlLocalLink) {
        // The link builder's save dialog writes through FileSaved; a failing link builder
        // saves nothing, quietly.
        DialogGuard pointer;
        try {
            Args args{Variant(s.HtmlBasePath), Variant(vbScriptChosen() ? urlFileVbs : urlFileJs)};
            invokeId(ZoUrlBdr1->object(), idSaveFile, MemberKind::Method, args);
        } catch (const AutomationError&) {
        }
        return;
    }
    String path;
    try {
        const auto& texts = outside::moduleSharedTexts();
        CommonDialog& dialog = *CmDialog1;
        dialog.InitDir = s.InitDir;
        dialog.FileName.clear();
        dialog.Flags = saveFlags;
        dialog.DialogTitle = texts.TitleSaveScript();
        dialog.Filter = vbScriptChosen() ? texts.FilterVBScript() : texts.FilterJavaScript();
        dialog.FilterIndex = 1;
        dialog.FileName.clear();
        dialog.ShowSave();
        path = dialog.FileName;
    } catch (const AutomationError&) {
        return;
    }
    SaveScriptFile(path);
}

void frmTagScript::ZoUrlBdr1_FileSaved(const String& Path) {
    if (!Path.empty())
        SaveScriptFile(Path);
}

// The previous file becomes the backup and the new text replaces it in one step. When the
// backup cannot be made, or the write fails, the file is left as it was and the author is
// told; the script stays in the box.
void frmTagScript::SaveScriptFile(const String& path) {
    if (path.empty())
        return;
    DialogGuard pointer;
    const ControlSettings& s = controlSettings();
    String text = headerLine(s.Language) + u"\r\n" + ScriptText->text();
    if (s.SaveFormat != sfDos)
        text = ConvertLineEnds(text, s.SaveFormat);
    try {
        common::rewriteWithBackup(path, win32::toCodePage(text + u"\r\n"),
                                  common::KeepPrevious::OrFail);
    } catch (const files::BackupError&) {
        pointer.finish();
        MsgBox(notSavedMessage(s.Language, path) + u"\r\n" + backupNotMadeMessage(s.Language, path),
               vbExclamation, outside::moduleApplicationTitle());
    } catch (const AutomationError& e) {
        pointer.finish();
        MsgBox(notSavedMessage(s.Language, path) + u"\r\n" + standardErrorText(e.number()),
               vbExclamation, outside::moduleApplicationTitle());
    }
}

} // namespace zova::scrpad

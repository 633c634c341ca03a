// The link and save requests of ZoUrlBdr: each prepares its dialog, shows it modally,
// raises at most one event while the dialog is hidden but loaded, and unloads it.
#include "LinkDialogs.h"
#include "RelativeLinks.h"
#include "UrlBdrProperties.h"
#include "ZoUrlBdr.h"

#include "Platform/Forms/Screen.h"
#include "Platform/Outside/SharedTexts.h"
#include "Platform/Win32/DriveMap.h"

#include <filesystem>

namespace zova::linkmoor {

namespace {

using forms::Screen;

constexpr int16_t kExternalPage = 0;
constexpr int16_t kLocalPage = 1;

// The extension options of the save dialog: 0 to 10 without 6 and 7.
constexpr int16_t kExtensionOptions[] = {0, 1, 2, 3, 4, 5, 8, 9, 10};

// Holds a request's dialog from its creation to its unload. Whatever way the request
// ends, errors included, the dialog is unloaded, so the next request never meets a stale
// one; after an error the default mouse pointer is back as well.
template <class Dialog> class RequestDialog {
public:
    explicit RequestDialog(std::shared_ptr<Dialog> dialog) : dialog_(std::move(dialog)) {}
    RequestDialog(const RequestDialog&) = delete;
    RequestDialog& operator=(const RequestDialog&) = delete;
    ~RequestDialog() {
        if (!dialog_)
            return;
        try {
            Screen::setMousePointer(forms::vbDefault);
            finish();
        } catch (...) {
            // Already leaving with the request's own error.
        }
    }

    Dialog* operator->() const { return dialog_.get(); }
    Dialog& operator*() const { return *dialog_; }

    // CanUnload, the release of the request's reference, the unload.
    void finish() {
        auto dialog = std::move(dialog_);
        dialog->setCanUnload(true);
        dialog->unload();
    }

private:
    std::shared_ptr<Dialog> dialog_;
};

bool given(const Variant& optional) {
    return !optional.isMissing();
}

// A base folder or document as the dialogs take it: a drive path as it stands; a path of
// the file system ("/srv/site", as a host on Linux names its documents) as the drive path
// of the mapped drive that holds it, so that the trees, the To box and the saved path are
// drive paths with one separator throughout. One that no drive holds stays as given.
String drivePathOf(const String& path) {
    if (!path.starts_with(u'/') || path.starts_with(u"//"))
        return path;
    return win32::toWindowsPath(std::filesystem::path(toUtf8(path))).value_or(path);
}

// Prefills the external page with the default URL and, when a text may be given, the
// default text.
void prefillExternal(WizUrlBuilderAccess& wizard, bool AllowText, const Variant& DefaultUrl,
                     const Variant& DefaultText) {
    wizard.setCUrl(DefaultUrl.toString());
    if (given(DefaultText) && AllowText)
        wizard.setCText(DefaultText.toString());
}

} // namespace

void ZoUrlBdr::CreateLocalLink(const String& BasePath, const String& BaseDocument,
                               bool ShowExternal, bool AllowText, const Variant& DefaultUrl,
                               const Variant& DefaultText) {
    RequestDialog wizard(wizUrlBuilder());
    Screen::setMousePointer(forms::vbHourglass);
    wizard->setTextEnabled(AllowText);
    wizard->setSelectEnabled(false);
    if (ShowExternal) {
        if (!initDir().empty()) {
            if (given(DefaultUrl)) {
                prefillExternal(*wizard, AllowText, DefaultUrl, DefaultText);
                wizard->resetResource();
            }
            wizard->setTabEnabled(kExternalPage, true);
        } else {
            wizard->setTabEnabled(kExternalPage, false);
        }
        if (given(DefaultText) && AllowText)
            wizard->setCLocalText(DefaultText.toString());
    } else {
        wizard->setTabEnabled(kExternalPage, false);
    }
    wizard->setCFrom(drivePathOf(BaseDocument));
    wizard->setTab(kLocalPage);
    wizard->ubGetLocalDir(drivePathOf(BasePath), true);
    wizard->showModal();
    if (wizard->HitOk())
        raiseForCurrentPage(*wizard);
    wizard.finish();
}

void ZoUrlBdr::CreateExternalLink(bool CanSelectFile, bool AllowText, const Variant& DefaultUrl,
                                  const Variant& DefaultText) {
    const String InitDir = initDir();
    if (InitDir.empty())
        return;
    RequestDialog wizard(wizUrlBuilder());
    Screen::setMousePointer(forms::vbHourglass);
    wizard->setTextEnabled(AllowText);
    if (given(DefaultUrl))
        prefillExternal(*wizard, AllowText, DefaultUrl, DefaultText);
    else
        wizard->resetResource();
    wizard->setTabEnabled(kLocalPage, false);
    wizard->setSelectEnabled(!InitDir.empty() && CanSelectFile);
    wizard->showModal();
    if (wizard->HitOk())
        raiseNewLinkCreated(wizard->CUrl(), wizard->CText());
    Screen::setMousePointer(forms::vbDefault);
    wizard.finish();
}

void ZoUrlBdr::CreateLink(const String& BasePath, const String& BaseDocument, bool ShowLocal,
                          bool AllowText, const Variant& DefaultUrl, const Variant& DefaultText) {
    if (BasePath.empty() || BaseDocument.empty())
        return;
    RequestDialog wizard(wizUrlBuilder());
    Screen::setMousePointer(forms::vbHourglass);
    wizard->setTextEnabled(AllowText);
    wizard->setSelectEnabled(false);
    if (given(DefaultUrl)) {
        prefillExternal(*wizard, AllowText, DefaultUrl, DefaultText);
        wizard->resetResource();
        wizard->setTabEnabled(kExternalPage, true);
    }
    if (ShowLocal) {
        wizard->setCFrom(drivePathOf(BaseDocument));
        if (given(DefaultText) && AllowText)
            wizard->setCLocalText(DefaultText.toString());
        wizard->setTab(kLocalPage);
        wizard->ubGetLocalDir(drivePathOf(BasePath), true);
    } else {
        wizard->setTabEnabled(kLocalPage, false);
    }
    wizard->showModal();
    if (wizard->HitOk())
        raiseForCurrentPage(*wizard);
    wizard.finish();
}

void ZoUrlBdr::raiseForCurrentPage(const WizUrlBuilderAccess& wizard) {
    const int16_t page = wizard.tab();
    if (page == kExternalPage)
        raiseNewLinkCreated(wizard.CUrl(), wizard.CText());
    else if (page == kLocalPage)
        raiseNewLinkCreated(linkmoor::ResolveLocalLink(wizard.CFrom(), wizard.CTo()),
                            wizard.CLocalText());
}

void ZoUrlBdr::SaveFile(const String& BasePath, int32_t lpFileType) {
    RequestDialog dialog(wizUrlBuilderLocal());
    Screen::setMousePointer(forms::vbHourglass);
    dialog->ublGetLocalDir(drivePathOf(BasePath), true);
    dialog->setFrameEnabled(lpFileType != urlFileNone);
    const auto& texts = outside::moduleSharedTexts();
    const String typed = texts.TitleSaveTyped();
    const String untyped = texts.TitleSaveUntyped();
    dialog->setCaption(dialog->frameEnabled() ? typed : untyped);
    dialog->setOkEnabled(lpFileType == urlFileNone);
    if (const char16_t* extension = fileExtensionOf(lpFileType)) {
        for (int16_t option : kExtensionOptions)
            dialog->setExtensionEnabled(option, option == lpFileType);
        dialog->chooseExtension(static_cast<int16_t>(lpFileType));
        dialog->setFileExtension(extension);
    } else if (lpFileType == urlFileNone) {
        for (int16_t option : kExtensionOptions)
            dialog->setExtensionEnabled(option, false);
        dialog->setFileExtension(String());
    } else if (lpFileType == urlFileAll) {
        dialog->chooseExtension(0);
        dialog->setFileExtension(fileExtensionOf(urlFileHtm));
    }
    dialog->showModal();
    if (dialog->HitOk()) {
        Args args{Variant(dialog->UrlFileName())};
        raiseEvent(idFileSaved, args);
    }
    dialog.finish();
}

} // namespace zova::linkmoor

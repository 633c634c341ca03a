// What the link and save requests of ZoUrlBdr need of their two dialogs: the link wizard
// frmWizUrlBuilder and the save dialog frmWizUrlBuilderLocal. Each dialog offers this
// through an object that wraps its single instance on the thread; the requests reach the
// dialogs only through here.
#pragma once

#include "Platform/Automation/Strings.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zova::linkmoor {

// The link wizard, loaded (its load step has run: CResource filled with its first entry
// selected, both pages available, the external page current).
class WizUrlBuilderAccess {
public:
    virtual ~WizUrlBuilderAccess() = default;

    // The enabled state of Label4, CText, Label10 and CLocalText together.
    virtual void setTextEnabled(bool enabled) = 0;
    // The enabled state of cmdSelect.
    virtual void setSelectEnabled(bool enabled) = 0;
    // The Text of CUrl, CText, CLocalText and CFrom, assigned as the program assigns it
    // (its change handling runs).
    virtual void setCUrl(const String& text) = 0;
    virtual void setCText(const String& text) = 0;
    virtual void setCLocalText(const String& text) = 0;
    virtual void setCFrom(const String& text) = 0;
    // Selects the first entry of CResource, then sets ValResource and HLogin to "".
    virtual void resetResource() = 0;
    // SSTab1: whether tab 0 (external page) or 1 (local page) can be used, and the current
    // tab.
    virtual void setTabEnabled(int16_t tab, bool enabled) = 0;
    virtual void setTab(int16_t tab) = 0;
    virtual int16_t tab() const = 0;
    // Builds the local page's folder tree rooted at the folder and lists its files.
    virtual void ubGetLocalDir(const String& lpLocalFolder, bool RootFlag) = 0;

    // Shows the wizard modally; returns when it hides.
    virtual void showModal() = 0;
    virtual bool HitOk() const = 0;
    virtual String CUrl() const = 0;
    virtual String CText() const = 0;
    virtual String CFrom() const = 0;
    virtual String CTo() const = 0;
    virtual String CLocalText() const = 0;

    virtual void setCanUnload(bool canUnload) = 0;
    // Unloads the wizard with its hosted control and empties its single-instance slot.
    virtual void unload() = 0;
};

// The save dialog, loaded.
class WizUrlBuilderLocalAccess {
public:
    virtual ~WizUrlBuilderLocalAccess() = default;

    // Builds the folder tree rooted at the folder.
    virtual void ublGetLocalDir(const String& lpLocalFolder, bool RootFlag) = 0;
    virtual void setCaption(const String& caption) = 0;
    // The enabled state of Frame2 (the file name and the extension options).
    virtual void setFrameEnabled(bool enabled) = 0;
    virtual bool frameEnabled() const = 0;
    // The enabled state of CmdOk.
    virtual void setOkEnabled(bool enabled) = 0;
    // The option CExtension(index), index 0 to 5 or 8 to 10: enabled state, and choosing it
    // as the program does (its click handling runs).
    virtual void setExtensionEnabled(int16_t index, bool enabled) = 0;
    virtual void chooseExtension(int16_t index) = 0;
    virtual void setFileExtension(const String& extension) = 0;

    // Shows the dialog modally; returns when it hides.
    virtual void showModal() = 0;
    virtual bool HitOk() const = 0;
    // The chosen path.
    virtual String UrlFileName() const = 0;

    virtual void setCanUnload(bool canUnload) = 0;
    // Unloads the dialog and empties its single-instance slot.
    virtual void unload() = 0;
};

// The single instance of each dialog on this thread, created and loaded on first use.
std::shared_ptr<WizUrlBuilderAccess> wizUrlBuilder();
std::shared_ptr<WizUrlBuilderLocalAccess> wizUrlBuilderLocal();

// Where the two functions above get the dialogs: the dialogs' own files define these.
std::shared_ptr<WizUrlBuilderAccess> loadWizUrlBuilder();
std::shared_ptr<WizUrlBuilderLocalAccess> loadWizUrlBuilderLocal();

// A test may put stand-ins in place of the dialogs; an empty function restores them.
void setLinkDialogSources(std::function<std::shared_ptr<WizUrlBuilderAccess>()> wizard,
                          std::function<std::shared_ptr<WizUrlBuilderLocalAccess>()> save);

} // namespace zova::linkmoor

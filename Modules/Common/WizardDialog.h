// The dialog pattern shared by every wizard dialog, and the caller's side of it.
//
// The dialog: `HitOk` (closed by Insert) and `CanUnload` (False until the caller has read
// the results). Its load step clears both, gives every control the deliverable's font and,
// when the deliverable's language is French, sets the French captions; its activation puts
// the default mouse pointer back; a close while `CanUnload` is False only hides it, as
// Cancel does. The unload empties the dialog's single-instance slot.
//
// The caller: WizardCall<frmX> takes the single instance and sets the hourglass; the
// caller prefills, calls show() and reads the results when it returns True. Whatever way
// the call ends, errors included, the guard sets `CanUnload`, unloads the dialog and puts
// the default mouse pointer back, so no later call finds a stale dialog.
#pragma once

#include "DialogGuard.h"

#include "Platform/Forms/Form.h"
#include "Platform/Forms/Screen.h"

#include <functional>
#include <memory>
#include <vector>

namespace zova {

// What a dialog's load step reads from the deliverable's ControlSettings.
struct DialogSettings {
    String fontName = u"MS Sans Serif";
    int32_t language = 2;
};
// A dialog reads FontName and Language from the deliverable's ControlSettings (per
// thread, per deliverable); a test may put another source in their place.
void setDialogSettingsSource(std::function<DialogSettings()> source);
DialogSettings dialogSettings();

class WizardDialog : public forms::Form {
public:
    bool HitOk = false;
    bool CanUnload = false;

protected:
    explicit WizardDialog(const forms::FormDesign& design) : Form(design) {}

    // The protocol's load step: CanUnload and HitOk False, the font, the French captions.
    // A dialog with its own filling overrides Form_Load and calls this first.
    void Form_Load() override;
    // The default mouse pointer again.
    void Form_Activate() override;
    // While CanUnload is False: refused, and the dialog hides as Cancel does.
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
};

// Gives every control of the dialog the font through the deliverable's SharedUtility.
void applyDialogFont(forms::Form& dialog, const String& fontName);

template <class Dialog> class WizardCall {
public:
    // Takes the dialog's single instance (creating it), then sets the hourglass.
    WizardCall() : dialog_(forms::SingleInstance<Dialog>::get()) {}
    WizardCall(const WizardCall&) = delete;
    WizardCall& operator=(const WizardCall&) = delete;

    Dialog& operator*() const { return *dialog_; }
    Dialog* operator->() const { return dialog_.get(); }

    // Shows the dialog modally; True when it was closed by Insert.
    bool show() {
        dialog_->showModal();
        return dialog_->HitOk;
    }

    // The default pointer, CanUnload, the unload. Run by the guard on every path; call it
    // to see a failure of the unload itself.
    void finish() { guard_.finish(); }

private:
    std::shared_ptr<Dialog> dialog_;
    DialogGuard guard_{[this] {
        auto dialog = std::move(dialog_);
        dialog->CanUnload = true;
        dialog->unload();
    }};
};

} // namespace zova

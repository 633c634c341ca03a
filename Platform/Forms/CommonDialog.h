// The common dialog: the Open, Save and Colour dialogs, asked through the presenter, with
// their settings before and their answers after. Cancelled with CancelError True, a
// dialog fails with 32755 "Cancel was selected."; otherwise a cancel changes nothing.
#pragma once

#include "FormControl.h"

namespace zova::forms {

inline constexpr int32_t cdlCancel = 32755;

class CommonDialog : public FormControl {
public:
    const char* kindName() const override { return "CommonDialog"; }
    bool canTakeFocus() const override { return false; }

    int32_t Flags = 0;
    String FileName;
    // The chosen file's name without its folder.
    String FileTitle;
    String Filter;
    int32_t FilterIndex = 1;
    String InitDir;
    String DialogTitle;
    int32_t Color = 0;
    bool CancelError = false;

    void ShowOpen();
    void ShowSave();
    void ShowColor();

    // The settings above by name.
    Variant property(StringView name, const Variant& index) const override;
    // ("CancelError", b), ("Flags", n), ("Filter", s), ("FilterIndex", n), ("DialogTitle", s).
    void design(StringView setting, const Variant& value) override;

private:
    void showFile(bool save);
    [[noreturn]] void cancelled() const;
};

} // namespace zova::forms

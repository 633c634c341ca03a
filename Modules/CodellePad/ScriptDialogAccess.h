// What the script pad's methods need of the script dialog frmTagScript: its single
// instance on the thread, its script box, a modal show, its results and its unloading.
#pragma once

#include "Platform/Automation/Strings.h"

#include <memory>

namespace zova::scrpad {

class ScriptDialogAccess {
public:
    virtual ~ScriptDialogAccess() = default;
    // Assigns the Text of the dialog's ScriptText box (its change handling runs).
    virtual void setScriptText(const String& text) = 0;
    // Shows the dialog modally with no owner; returns when the dialog hides itself.
    virtual void showModal() = 0;
    virtual bool HitOk() const = 0;
    virtual String RetrieveData() const = 0;
    virtual void setCanUnload(bool canUnload) = 0;
};

// The dialog's single instance on this thread, created on first use (which runs the
// dialog's start-up).
std::shared_ptr<ScriptDialogAccess> scriptDialog();
// Unloads the single instance with its hosted controls; the next scriptDialog() creates
// a fresh one.
void unloadScriptDialog();

} // namespace zova::scrpad

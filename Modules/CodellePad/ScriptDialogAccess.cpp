#include "ScriptDialogAccess.h"

#include "frmTagScript.h"

namespace zova::scrpad {

namespace {

class TagScriptAccess : public ScriptDialogAccess {
public:
    explicit TagScriptAccess(std::shared_ptr<frmTagScript> dialog) : dialog_(std::move(dialog)) {}
    void setScriptText(const String& text) override { dialog_->ScriptText->setText(text); }
    void showModal() override { dialog_->showModal(); }
    bool HitOk() const override { return dialog_->HitOk; }
    String RetrieveData() const override { return dialog_->RetrieveData; }
    void setCanUnload(bool canUnload) override { dialog_->CanUnload = canUnload; }

private:
    std::shared_ptr<frmTagScript> dialog_;
};

} // namespace

std::shared_ptr<ScriptDialogAccess> scriptDialog() {
    return std::make_shared<TagScriptAccess>(forms::SingleInstance<frmTagScript>::get());
}

// After a failure the dialog may still refuse to close (CanUnload False): it is let go
// all the same, so that the next call loads a fresh one.
void unloadScriptDialog() {
    if (!forms::SingleInstance<frmTagScript>::exists())
        return;
    auto dialog = forms::SingleInstance<frmTagScript>::get();
    dialog->CanUnload = true;
    dialog->unload();
}

} // namespace zova::scrpad

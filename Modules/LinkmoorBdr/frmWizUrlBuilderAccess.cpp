// The link wizard as the link requests reach it: its single instance, loaded.
#include "LinkDialogs.h"
#include "frmWizUrlBuilder.h"

namespace zova::linkmoor {

namespace {

// Exposes the wizard form to the link requests through WizUrlBuilderAccess; holding a shared
// pointer, it keeps the form alive at least as long as itself.
class WizUrlBuilder : public WizUrlBuilderAccess {
public:
    explicit WizUrlBuilder(std::shared_ptr<frmWizUrlBuilder> wizard) : w_(std::move(wizard)) {}

    void setTextEnabled(bool enabled) override {
        // The text labels and boxes of both pages are switched together.
        for (forms::FormControl* c : {static_cast<forms::FormControl*>(&*w_->Label4),
                                      static_cast<forms::FormControl*>(&*w_->CText),
                                      static_cast<forms::FormControl*>(&*w_->Label10),
                                      static_cast<forms::FormControl*>(&*w_->CLocalText)})
            c->setEnabled(enabled);
    }
    void setSelectEnabled(bool enabled) override { w_->cmdSelect->setEnabled(enabled); }
    void setCUrl(const String& text) override { w_->CUrl->setText(text); }
    void setCText(const String& text) override { w_->CText->setText(text); }
    void setCLocalText(const String& text) override { w_->CLocalText->setText(text); }
    void setCFrom(const String& text) override { w_->CFrom->setText(text); }
    // Selecting the entry that is already selected is no new choice of scheme: the URL
    // given or typed before stays.
    void resetResource() override {
        if (w_->CResource->listIndex() != 0)
            w_->CResource->setListIndex(0);
        w_->ValResource.clear();
        w_->HLogin.clear();
    }
    void setTabEnabled(int16_t tab, bool enabled) override {
        w_->SSTab1->setTabEnabled(tab, enabled);
    }
    void setTab(int16_t tab) override { w_->SSTab1->setTab(tab); }
    int16_t tab() const override { return w_->SSTab1->tab(); }
    void ubGetLocalDir(const String& lpLocalFolder, bool RootFlag) override {
        w_->ubGetLocalDir(lpLocalFolder, RootFlag);
    }

    void showModal() override { w_->showModal(); }
    // After showModal returns, HitOk and the text getters read what the author left in the form.
    bool HitOk() const override { return w_->HitOk; }
    String CUrl() const override { return w_->CUrl->text(); }
    String CText() const override { return w_->CText->text(); }
    String CFrom() const override { return w_->CFrom->text(); }
    String CTo() const override { return w_->CTo->text(); }
    String CLocalText() const override { return w_->CLocalText->text(); }

    // Forwarded to the form's CanUnload; the failed-load path below sets it before unloading.
    void setCanUnload(bool canUnload) override { w_->CanUnload = canUnload; }
    void unload() override { w_->unload(); }

private:
    std::shared_ptr<frmWizUrlBuilder> w_;
};

} // namespace

// Wraps the single wizard instance, so every request works on the same form while it stays loaded.
std::shared_ptr<WizUrlBuilderAccess> loadWizUrlBuilder() {
    auto wizard = forms::SingleInstance<frmWizUrlBuilder>::get();
    try {
        // On a failed load the form is allowed to unload and is unloaded, and the error goes on to
        // the caller.
        wizard->ensureLoaded();
    } catch (...) {
        // A wizard that could not load leaves no instance behind for the next request.
        wizard->CanUnload = true;
        wizard->unload();
        throw;
    }
    return std::make_shared<WizUrlBuilder>(std::move(wizard));
}

} // namespace zova::linkmoor

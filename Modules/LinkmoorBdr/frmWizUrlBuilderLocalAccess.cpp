// The save dialog as the save request reaches it: its single instance, loaded.
#include "LinkDialogs.h"
#include "frmWizUrlBuilderLocal.h"

namespace zova::linkmoor {

namespace {

class WizUrlBuilderLocal : public WizUrlBuilderLocalAccess {
public:
    explicit WizUrlBuilderLocal(std::shared_ptr<frmWizUrlBuilderLocal> dialog)
        : d_(std::move(dialog)) {}

    void ublGetLocalDir(const String& lpLocalFolder, bool RootFlag) override {
        d_->ublGetLocalDir(lpLocalFolder, RootFlag);
    }
    void setCaption(const String& caption) override { d_->setCaption(caption); }
    void setFrameEnabled(bool enabled) override { d_->Frame2->setEnabled(enabled); }
    bool frameEnabled() const override { return d_->Frame2->enabled(); }
    void setOkEnabled(bool enabled) override { d_->CmdOk->setEnabled(enabled); }
    void setExtensionEnabled(int16_t index, bool enabled) override {
        d_->CExtension(index).setEnabled(enabled);
    }
    void chooseExtension(int16_t index) override { d_->CExtension(index).setValue(true); }
    void setFileExtension(const String& extension) override { d_->FileExtension = extension; }

    void showModal() override { d_->showModal(); }
    bool HitOk() const override { return d_->HitOk; }
    String UrlFileName() const override { return d_->UrlFileName; }

    void setCanUnload(bool canUnload) override { d_->CanUnload = canUnload; }
    void unload() override { d_->unload(); }

private:
    std::shared_ptr<frmWizUrlBuilderLocal> d_;
};

} // namespace

std::shared_ptr<WizUrlBuilderLocalAccess> loadWizUrlBuilderLocal() {
    auto dialog = forms::SingleInstance<frmWizUrlBuilderLocal>::get();
    try {
        dialog->ensureLoaded();
    } catch (...) {
        dialog->CanUnload = true;
        dialog->unload();
        throw;
    }
    return std::make_shared<WizUrlBuilderLocal>(std::move(dialog));
}

} // namespace zova::linkmoor

/*
 * Hands out the two link dialogs, each from a test's factory when one is set on this thread, else
 * from the dialog's own loader; setLinkDialogSources replaces both factories together.
 */
#include "LinkDialogs.h"

namespace zova::linkmoor {

namespace {

struct Sources {
    std::function<std::shared_ptr<WizUrlBuilderAccess>()> wizard;
    std::function<std::shared_ptr<WizUrlBuilderLocalAccess>()> save;
};

Sources& sources() {
    // Kept per thread, so one thread's factories never reach another thread's requests.
    thread_local Sources s;
    return s;
}

} // namespace

std::shared_ptr<WizUrlBuilderAccess> wizUrlBuilder() {
    return sources().wizard ? sources().wizard() : loadWizUrlBuilder();
}

std::shared_ptr<WizUrlBuilderLocalAccess> wizUrlBuilderLocal() {
    return sources().save ? sources().save() : loadWizUrlBuilderLocal();
}

void setLinkDialogSources(std::function<std::shared_ptr<WizUrlBuilderAccess>()> wizard,
                          std::function<std::shared_ptr<WizUrlBuilderLocalAccess>()> save) {
    sources() = {std::move(wizard), std::move(save)};
}

} // namespace zova::linkmoor

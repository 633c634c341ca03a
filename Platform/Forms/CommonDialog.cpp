#include "CommonDialog.h"

#include "Form.h"
#include "Presenter.h"

namespace zova::forms {

namespace {
bool is(StringView a, const char* b) {
    return equalsNoCase(std::string_view(b), a);
}
} // namespace

void CommonDialog::cancelled() const {
    throw AutomationError(cdlCancel, u"Cancel was selected.");
}

void CommonDialog::showFile(bool save) {
    FileRequest request;
    request.save = save;
    request.title = DialogTitle;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.initDir = InitDir;
    request.fileName = FileName;
    request.flags = Flags;
    // The dialog speaks the language of the form that holds it.
    request.language = form() && form()->showsFrench() ? 1 : 2;
    auto chosen = presenter().pickFile(request);
    if (!chosen) {
        if (CancelError)
            cancelled();
        return;
    }
    FileName = *chosen;
    auto slash = FileName.find_last_of(u"\\/");
    FileTitle = slash == String::npos ? FileName : FileName.substr(slash + 1);
}

void CommonDialog::ShowOpen() {
    showFile(false);
}
void CommonDialog::ShowSave() {
    showFile(true);
}

void CommonDialog::ShowColor() {
    auto chosen = presenter().pickColor(Color, Flags);
    if (!chosen) {
        if (CancelError)
            cancelled();
        return;
    }
    Color = *chosen;
}

Variant CommonDialog::property(StringView name, const Variant& index) const {
    if (is(name, "Flags"))
        return Variant(Flags);
    if (is(name, "FileName"))
        return Variant(FileName);
    if (is(name, "FileTitle"))
        return Variant(FileTitle);
    if (is(name, "Filter"))
        return Variant(Filter);
    if (is(name, "FilterIndex"))
        return Variant(static_cast<int16_t>(FilterIndex));
    if (is(name, "InitDir"))
        return Variant(InitDir);
    if (is(name, "DialogTitle"))
        return Variant(DialogTitle);
    if (is(name, "Color"))
        return Variant(Color);
    if (is(name, "CancelError"))
        return Variant(CancelError);
    return FormControl::property(name, index);
}

void CommonDialog::design(StringView setting, const Variant& value) {
    if (is(setting, "CancelError"))
        CancelError = value.toBool();
    else if (is(setting, "Flags"))
        Flags = value.toLong();
    else if (is(setting, "Filter"))
        Filter = value.toString();
    else if (is(setting, "FilterIndex"))
        FilterIndex = value.toLong();
    else if (is(setting, "DialogTitle"))
        DialogTitle = value.toString();
    else
        FormControl::design(setting, value);
}

} // namespace zova::forms

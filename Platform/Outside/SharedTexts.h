// The maker's text component: the interface texts of the file dialogs and of the common
// buttons, in French (language 1) and English (any other language, and before one is
// set). The wording is ours.
#pragma once

#include "../Automation/Strings.h"

#include <cstdint>
#include <memory>

namespace zova::outside {

class SharedTexts {
public:
    void setLanguage(int32_t language) { language_ = language; }
    int32_t language() const { return language_; }

    // File filters, each a description and a pattern joined by "|".
    String FilterVBScript() const;
    String FilterVBScriptLoadPicture() const;
    String FilterVBScriptHelpFile() const;
    String FilterVBScriptTextFile() const;
    String FilterJavaScript() const;
    String FilterSsi() const;
    String FilterGlobal() const;
    String FilterPicture() const;
    String FilterSound() const;
    String FilterHtml() const;
    String FilterAll() const;
    String FilterMovie() const;
    String FilterVrml() const;
    String FilterApplet() const;

    String TitleOpenFile() const;
    String TitleSaveTyped() const;
    String TitleSaveUntyped() const;
    String TitleSaveScript() const;

    String MsgFolderExists() const;
    String MsgInvalidFileName() const;
    String MsgInvalidFolderName() const;
    String MsgReplaceFile() const;

    String CaptionCancel() const;
    String CaptionInsert() const;
    String CaptionSave() const;
    String TitleNewFolder() const;
    String CaptionFileName() const;

private:
    String pick(const char16_t* english, const char16_t* french) const {
        return language_ == 1 ? french : english;
    }
    int32_t language_ = 2;
};

// The deliverable's text object of this thread, created on first use (see
// moduleSharedUtility for why this is inline).
inline SharedTexts& moduleSharedTexts() {
    thread_local std::unique_ptr<SharedTexts> texts;
    if (!texts)
        texts = std::make_unique<SharedTexts>();
    return *texts;
}

} // namespace zova::outside

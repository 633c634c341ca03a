// The toolkit's own texts (the buttons and labels of its file dialogs) in the language that
// a control shows, while one of its dialogs is open.
#pragma once

#include <QString>
#include <QTranslator>

#include <cstdint>

namespace zova::forms {

// The file of the toolkit's translations for a language (1 French), in the folder where the
// toolkit keeps them; empty for English, the toolkit's own language.
QString toolkitTranslationFile(int32_t language);

class ToolkitLanguage {
public:
    // Installs the translations for the language until the end of the scope; without the
    // file the toolkit keeps its own texts, and nothing fails.
    explicit ToolkitLanguage(int32_t language);
    ~ToolkitLanguage();
    ToolkitLanguage(const ToolkitLanguage&) = delete;
    ToolkitLanguage& operator=(const ToolkitLanguage&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace zova::forms

#include "ToolkitLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace zova::forms {

QString toolkitTranslationFile(int32_t language) {
    if (language != 1)
        return {};
    // The folder of the Qt that this library runs on, wherever it was built or installed.
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_fr.qm");
}

ToolkitLanguage::ToolkitLanguage(int32_t language) {
    const QString file = toolkitTranslationFile(language);
    if (!file.isEmpty() && translator_.load(file))
        installed_ = QCoreApplication::installTranslator(&translator_);
}

ToolkitLanguage::~ToolkitLanguage() {
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

} // namespace zova::forms

#include "ConfigFileManager.h"

#include <QTextCodec>

#include "YKRemLanguage.h"

namespace YKConfig {

ConfigFileManager::ConfigFileManager()
    // Qt 5 has no codec named "System"; the locale codec is what that name
    // stood for.
    : m_codec(QTextCodec::codecForLocale()) {}

QString ConfigFileManager::GetLanguageType() const {
    return m_language.isEmpty() ? QStringLiteral("English") : m_language.trimmed();
}

bool ConfigFileManager::SetLanguageType(const QString& language) {
    if (ChangeQStrToLanguageType(language) < 0) {
        return false;
    }
    m_language = language;
    return true;
}

bool ConfigFileManager::SetDefaultFilePath(const QString& folder) {
    m_defaultFilePath = folder;
    return true;
}

}  // namespace YKConfig

#include "ConfigFileManager.h"

#include <QTextCodec>

namespace YKConfig {

ConfigFileManager::ConfigFileManager()
    // Qt 5 has no codec named "System"; the locale codec is what that name
    // stood for.
    : m_codec(QTextCodec::codecForLocale()) {}

}  // namespace YKConfig

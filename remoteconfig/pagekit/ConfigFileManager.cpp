#include "ConfigFileManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTextCodec>

#include <new>

#include "CYKRemErrorCode.h"
#include "ConfigFileEditor.h"
#include "YKRemLanguage.h"

namespace YKConfig {

namespace {

const char kSettingsFile[] = "YMRemConfig.xml";
const char kLanguageElement[] = "Language";
const char kDefaultFilePathElement[] = "DefaultFilePath";

// The language of a stored text for the locale: any letter case, and the
// usual spellings of the two languages the settings spell their own way.
int LocaleLanguageOf(QString text) {
    text = text.toLower();
    if (text == QLatin1String("spanish")) {
        text = QStringLiteral("spainish");
    } else if (text == QLatin1String("german")) {
        text = QStringLiteral("deutsch");
    }
    return ChangeQStrToLanguageTypeIgnoringCase(text);
}

}  // namespace

ConfigFileManager::ConfigFileManager()
    // Qt 5 has no codec named "System"; the locale codec is what that name
    // stood for.
    : m_codec(QTextCodec::codecForLocale()) {
    m_pEditor = new (std::nothrow) ConfigFileEditor(QLatin1String(kSettingsFile));
    if (m_pEditor == nullptr) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
    }
    SetConfigLocale();
}

ConfigFileManager::~ConfigFileManager() { delete m_pEditor; }

void ConfigFileManager::SetConfigLocale() { GetLanguageTypeLocale(LocaleLanguageOf(GetLanguageType()), m_locale); }

QString ConfigFileManager::GetLanguageType() const {
    const QStringList stored =
        m_pEditor != nullptr ? m_pEditor->GetNodeValuesByNodeName(QLatin1String(kLanguageElement)) : QStringList();
    return stored.isEmpty() ? QStringLiteral("English") : stored.first();
}

bool ConfigFileManager::SetLanguageType(const QString& language) {
    if (ChangeQStrToLanguageTypeIgnoringCase(language) < 0) {
        return false;
    }
    if (m_pEditor != nullptr && m_pEditor->ModifyNode(QLatin1String(kLanguageElement), language)) {
        m_pEditor->SaveToFile();
    }
    return true;
}

QString ConfigFileManager::GetDefaultFilePath() const {
    const QStringList stored = m_pEditor != nullptr
                                   ? m_pEditor->GetNodeValuesByNodeName(QLatin1String(kDefaultFilePathElement))
                                   : QStringList();
    const QString path = stored.isEmpty() ? QCoreApplication::applicationDirPath() : stored.first();
    if (!path.isEmpty() && !QDir(path).exists()) {
        QDir().mkdir(path);
    }
    qDebug() << "kqv-----------------------------filepath is" << path;
    return path;
}

bool ConfigFileManager::SetDefaultFilePath(const QString& folder) {
    if (m_pEditor != nullptr && m_pEditor->ModifyNode(QLatin1String(kDefaultFilePathElement), folder)) {
        m_pEditor->SaveToFile();
    }
    return true;
}

QStringList ConfigFileManager::GetShowItems(int type) const {
    static const char* const kLists[] = {"DeviceDisPlayLists", "AlarmDeviceConfigDisPlayLists", "DecoderDisPlayLists"};
    if (type < DeviceShowItems || type > DecoderShowItems) {
        type = DeviceShowItems;
    }
    return m_pEditor != nullptr
               ? m_pEditor->GetNodeValuesByNodeName(QStringLiteral("List"), QLatin1String(kLists[type]))
               : QStringList();
}

void ConfigFileManager::SetConfigItem(const QList<YK_REM_TreeItem>& items, int showOnly) {
    if (showOnly != 0) {
        m_hideItems.clear();
        m_showOnlyItems = items;
    } else {
        m_hideItems.append(items);
        m_showOnlyItems.clear();
    }
}

bool ConfigFileManager::GetConfigItem(QList<YK_REM_TreeItem>& items) const {
    if (!m_showOnlyItems.isEmpty()) {
        items = m_showOnlyItems;
        return true;
    }
    items = m_hideItems;
    return false;
}

void ConfigFileManager::ClearConfigItem() {
    m_showOnlyItems.clear();
    m_hideItems.clear();
}

}  // namespace YKConfig

// The library's life cycle and settings exports. The windows and translators
// join them as the library grows; until then an initialisation counts, makes
// the library's own application object when the host has none, and keeps the
// host's settings.

#include <cstring>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "Message/CBusinessInterfaceMgr.h"
#include "Message/CErrorInfoMgr.h"
#include "CYKRemApplication.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "YKRemConfigApi.h"
#include "YKRemExportState.h"
#include "YKRemLanguage.h"
#include "Zul.h"

namespace {

using YKConfig::ConfigFileManager;

const int kYKRemMinWndWidth = 800;
const int kYKRemMinWndHeight = 600;
const std::size_t kYKRemErrorTextSize = 150;

// Re-entrant for its holder: a modal window holds it while its own event
// loop runs, and closing that window takes it again on the same thread.
ZUL_Mutex& LibraryLock() {
    static ZUL_Mutex g_Mutex;
    return g_Mutex;
}

int m_iInitCount = 0;  // guarded by the library lock
// The library's own application object, made when the host has none; it
// lives from the first initialisation to the last clean-up.
YKConfig::CYKRemApplication* m_pOwnApplication = nullptr;  // guarded by the library lock
int m_iAppArgc = 1;
char m_szAppName[] = "Ostrelle.dll";
char* m_pAppArgv[] = {m_szAppName, nullptr};
char strErrorMsg[kYKRemErrorTextSize];

ConfigFileManager& Settings() { return *KELO_CORE_NS::CSingleton<ConfigFileManager>::Instance(); }

bool IsInitialised() {
    ZUL_AutoLock lock(LibraryLock());
    return m_iInitCount > 0;
}

void RecordError(int code) { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, code); }

}  // namespace

int YKRemInitCount() {
    ZUL_AutoLock lock(LibraryLock());
    return m_iInitCount;
}

YK_REM_API int YK_REM_Init() {
    ZUL_AutoLock lock(LibraryLock());
    if (m_iInitCount++ > 0) {
        return 1;
    }
    if (QCoreApplication::instance() == nullptr) {
        m_pOwnApplication = new YKConfig::CYKRemApplication(m_iAppArgc, m_pAppArgv);
        YKConfig::CYKRemApplication::SetAppFont();
    }
    // The message service belongs to the GUI thread, which runs the exports;
    // made here, no worker ever makes it.
    YKConfig::CBusinessInterfaceMgr::Instance();
    // The stored language is read here only: a host that changed it cleans
    // the library up and initialises it again to switch.
    LoadConfigXML();
    // The first initialisation of a count applies the default window
    // properties; the stored language takes effect from here.
    const tagYKRemWndProperty defaults{};
    YK_REM_SetWndProperty(&defaults);
    return 1;
}

YK_REM_API int YK_REM_Cleanup() {
    ZUL_AutoLock lock(LibraryLock());
    if (m_iInitCount == 0) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    if (--m_iInitCount == 0) {
        UnloadTranslators();
        if (m_pOwnApplication != nullptr) {
            delete m_pOwnApplication;
            m_pOwnApplication = nullptr;
        }
    }
    return 1;
}

YK_REM_API int YK_REM_SetLanguageType(int language) {
    if (!IsInitialised()) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    const QString text = ChangeLanguageTypeToQStr(language);
    if (text.isEmpty()) {
        return 0;
    }
    return Settings().SetLanguageType(text) ? 1 : 0;
}

YK_REM_API int YK_REM_SetDefaultFilePath(const char* path) {
    if (!IsInitialised()) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    if (path == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    return Settings().SetDefaultFilePath(KELO_GUI_NS::ConvertToUnicode(path, false)) ? 1 : 0;
}

YK_REM_API int YK_REM_SetWndProperty(const tagYKRemWndProperty* property) {
    ZUL_AutoLock lock(LibraryLock());
    if (m_iInitCount == 0) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    if (property == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    Settings().SetWndWidth(property->iWndWidth < kYKRemMinWndWidth ? kYKRemMinWndWidth : property->iWndWidth);
    Settings().SetWndHeight(property->iWndHeight < kYKRemMinWndHeight ? kYKRemMinWndHeight : property->iWndHeight);
    Settings().SetWinIcon(property->szIconPath != nullptr ? QIcon(QString::fromLatin1(property->szIconPath)) : QIcon());
    return 1;
}

YK_REM_API const char* YK_REM_GetLastErrorInfo(int* length) {
    if (!IsInitialised()) {
        RecordError(CYKRemErrorCode::NotInitialized);
    }
    // Hosts ask from any thread, also before initialisation: a worker must
    // never make the service, and without it the text is the bare error text
    // the service would give.
    YKConfig::CBusinessInterfaceMgr* service = YKConfig::CBusinessInterfaceMgr::Existing();
    const QString errorText = service != nullptr ? service->ShowLastErrorInfo(nullptr, QString(), false)
                                                 : YKConfig::CErrorInfoMgr::GetErrorInfo();
    const std::string text = KELO_GUI_NS::ConvertFromUnicodeQString(errorText, false);
    std::memset(strErrorMsg, 0, sizeof(strErrorMsg));
    const std::size_t copied = text.size() < sizeof(strErrorMsg) - 1 ? text.size() : sizeof(strErrorMsg) - 1;
    std::memcpy(strErrorMsg, text.data(), copied);
    if (length != nullptr) {
        *length = static_cast<int>(copied) + 1;
    }
    return strErrorMsg;
}

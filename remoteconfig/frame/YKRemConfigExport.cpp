// The library's exported C functions: its life cycle and settings, the
// configuration windows a host opens, and the last error.

#include <cstring>
#include <new>

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include "CDevConfigUnify.h"
#include "CMainWinFactory.h"
#include "Window/CMainWindow.h"
#include "preview/CPreviewWndMgr.h"
#include "CYKRemApplication.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "XRNetSDK.h"
#include "xrnetsdk/NetSdkLocalConfig.h"
#include "YKConfigUtility.h"
#include "YKRemConfigApi.h"
#include "YKRemExportState.h"
#include "YKRemLanguage.h"
#include "YKRemShowConfig.h"
#include "Zul.h"

namespace {

using YKConfig::CMainWindow;
using YKConfig::CMainWinFactory;
using YKConfig::ConfigFileManager;

const int kYKRemMinWndWidth = 800;
const int kYKRemMinWndHeight = 600;
const std::size_t kYKRemErrorTextSize = 150;
const std::size_t kSdkLocalConfigSize = 512;

int m_iInitCount = 0;  // guarded by the library lock
// The library's own application object, made when the host has none; it
// lives from the first initialisation to the last clean-up.
YKConfig::CYKRemApplication* g_application = nullptr;  // guarded by the library lock
bool g_bSelfApp = false;
int g_iApplicattion = 1;
char g_Text[] = "Ostrelle.dll";
char* g_pAppArgv[] = {g_Text, nullptr};
char strErrorMsg[kYKRemErrorTextSize];
YKRemMsgCallBack g_funcMsgCB = nullptr;  // guarded by the library lock
void* g_pMsgCB_UserData = nullptr;
// Shared without a lock, as the exports that touch it run on the GUI thread.
std::map<int, std::string> g_mapKeys;

ConfigFileManager& Settings() { return *KELO_CORE_NS::CSingleton<ConfigFileManager>::Instance(); }
CMainWinFactory& Factory() { return *YKConfig::Singleton<CMainWinFactory>::instance(); }

bool IsInitialised() {
    ZUL_AutoLock lock(YKRemLibraryLock());
    return m_iInitCount > 0;
}

void RecordError(int code) { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, code); }

// The SDK's local behaviour block: the library needs its first switch on.
void EnableSdkLocalConfig() {
    unsigned char block[kSdkLocalConfigSize] = {};
    if (NET_DVR_GetSDKLocalConfig(block) && block[0] == 0) {
        block[0] = 1;
        NET_DVR_SetSDKLocalConfig(block);
    }
}

// Runs the window of a show export modally; the lock is held by the caller
// for the whole run.
int RunModal(int loginId, tagYKRemDeviceCongfigIn& input) {
    YKConfig::CBaseDialog* window = YKConfig::ShowDeviceConfig(loginId, &input, 1, 0);
    if (window == nullptr) {
        return 0;
    }
    YKConfig::CModalSeam::ExecDialog(*window);
    return 1;
}

// The show exports with a request of their own: checked, turned into the
// common request, then run as YK_REM_ShowDeviceConfig runs it.
template <class Input, class Copy>
int ShowWithOwnInput(int loginId, const Input* input, Copy copy) {
    if (!IsInitialised()) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    if (input == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    tagYKRemDeviceCongfigIn common;
    std::memset(&common, 0, sizeof(common));
    copy(*input, common);
    ZUL_AutoLock lock(YKRemLibraryLock());
    if (m_iInitCount == 0) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    return RunModal(loginId, common);
}

void CopyName(const char (&from)[32], char (&to)[32]) { std::memcpy(to, from, sizeof(to)); }

}  // namespace

ZUL_Mutex& YKRemLibraryLock() {
    static ZUL_Mutex g_Mutex;
    return g_Mutex;
}

int YKRemInitCount() {
    ZUL_AutoLock lock(YKRemLibraryLock());
    return m_iInitCount;
}

bool YKRemIsSelfApp() { return g_bSelfApp; }

void YKRemGetMsgCallBack(YKRemMsgCallBack& callback, void*& userData) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    callback = g_funcMsgCB;
    userData = g_pMsgCB_UserData;
}

std::map<int, std::string> YKRemTakeStreamKeys() {
    std::map<int, std::string> keys;
    keys.swap(g_mapKeys);
    return keys;
}

// ---- life cycle and settings ----

YK_REM_API int YK_REM_Init(void) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    if (m_iInitCount++ > 0) {
        return 1;
    }
    int result = 1;
    if (QCoreApplication::instance() == nullptr) {
        g_application = new (std::nothrow) YKConfig::CYKRemApplication(g_iApplicattion, g_pAppArgv);
        if (g_application == nullptr) {
            RecordError(CYKRemErrorCode::NoMemory);
            result = 0;
        } else {
            g_bSelfApp = true;
            YKConfig::CYKRemApplication::SetAppFont();
        }
    }
    // The message service belongs to the GUI thread, which runs the exports;
    // made here, no worker ever makes it.
    YKConfig::CBusinessInterfaceMgr::Instance();
    // The stored language is read here only: a host that changed it cleans
    // the library up and initialises it again to switch.
    LoadConfigXML();
    EnableSdkLocalConfig();
    const tagYKRemWndProperty defaults{};
    YK_REM_SetWndProperty(&defaults);
    QCoreApplication::addLibraryPath(YKConfig::GetAvailablePath(QString()));
    return result;
}

YK_REM_API int YK_REM_Cleanup(void) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    if (m_iInitCount == 0) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    if (--m_iInitCount == 0) {
        Factory().InitData();
        YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->DelAllPreWnd();
        UnloadTranslators();
        if (g_application != nullptr) {
            delete g_application;
            g_application = nullptr;
            g_bSelfApp = false;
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

// The buffer has no size argument: the library writes no more than the
// documented size rather than whatever length the folder has.
YK_REM_API int YK_REM_GetDefaultFilePath(char* buffer) {
    if (buffer == nullptr) {
        return 1;
    }
    const QByteArray path = Settings().GetDefaultFilePath().toLocal8Bit();
    if (static_cast<std::size_t>(path.size()) + 1 > YK_REM_DEFAULT_PATH_SIZE) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    std::memcpy(buffer, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    return 1;
}

YK_REM_API int YK_REM_SetWndProperty(const tagYKRemWndProperty* property) {
    ZUL_AutoLock lock(YKRemLibraryLock());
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
    Settings().SetWinIcon(property->szIconPath != nullptr ? QIcon(QString::fromLocal8Bit(property->szIconPath))
                                                          : QIcon());
    return 1;
}

YK_REM_API int YK_REM_SetPlayProperty(const tagYKRemPlayProperty* property) {
    if (!IsInitialised()) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    if (property == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    Settings().SetPlayMode(property->iPlayMode);
    Settings().SetStreamCallBack(reinterpret_cast<void*>(property->fnStreamCallBack));
    Settings().SetDrawCallBack(reinterpret_cast<void*>(property->fnDrawCallBack));
    Settings().SetUserDate(property->pUserData);
    return 1;
}

YK_REM_API void YK_REM_SetMessageCallBack(YKRemMsgCallBack callback, void* userData) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    if (m_iInitCount == 0) {
        return;
    }
    g_funcMsgCB = callback;
    g_pMsgCB_UserData = userData;
}

YK_REM_API intptr_t YK_REM_GetChanPlayHandle(void) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    if (m_iInitCount == 0) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPlayWndID(0);
}

// ---- windows ----

YK_REM_API int YK_REM_ShowDeviceConfig(int loginId, tagYKRemDeviceCongfigIn* input) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    if (m_iInitCount == 0) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return 0;
    }
    if (input == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    return RunModal(loginId, *input);
}

YK_REM_API int YK_REM_ShowDecoderConfig(int loginId, const tagYKRemDecoderConfigIn* input) {
    return ShowWithOwnInput(loginId, input, [](const tagYKRemDecoderConfigIn& in, tagYKRemDeviceCongfigIn& out) {
        CopyName(in.szUserName, out.szUserName);
        out.pParentWnd = in.pParentWnd;
        out.iMatrixUserID = -1;
        out.iSlotNum = -1;
    });
}

namespace {

void CopySubsysInput(const tagYKRemSubsysConfigIn& in, tagYKRemDeviceCongfigIn& out) {
    out.pParentWnd = in.pParentWnd;
    out.iMatrixUserID = in.iMatrixUserID;
    out.iSlotNum = in.iSlotNum;
    CopyName(in.szUserName, out.szUserName);
}

void CopyParentInput(const tagYKRemParentWndIn& in, tagYKRemDeviceCongfigIn& out) { out.pParentWnd = in.pParentWnd; }

}  // namespace

YK_REM_API int YK_REM_ShowDecoderSubsysConfig(int loginId, const tagYKRemSubsysConfigIn* input) {
    return ShowWithOwnInput(loginId, input, &CopySubsysInput);
}

// The device type of the login alone picks the window, as for decoders.
YK_REM_API int YK_REM_ShowEncoderSubsysConfig(int loginId, const tagYKRemSubsysConfigIn* input) {
    return ShowWithOwnInput(loginId, input, &CopySubsysInput);
}

YK_REM_API int YK_REM_ShowAlarmConfig(int loginId, const tagYKRemAlarmConfigIn* input) {
    return ShowWithOwnInput(loginId, input, [](const tagYKRemAlarmConfigIn& in, tagYKRemDeviceCongfigIn& out) {
        out.iMatrixUserID = in.iWndType;
        CopyName(in.szUserName, out.szUserName);
        out.pParentWnd = in.pParentWnd;
    });
}

YK_REM_API int YK_REM_ShowZHVServerConfig(int loginId, const tagYKRemParentWndIn* input) {
    return ShowWithOwnInput(loginId, input, &CopyParentInput);
}

YK_REM_API int YK_REM_ShowMatrixConfig(int loginId, const tagYKRemParentWndIn* input) {
    return ShowWithOwnInput(loginId, input, &CopyParentInput);
}

YK_REM_API int YK_REM_GetNewWin(int loginId, tagYKRemDeviceCongfigIn* input) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    if (m_iInitCount == 0) {
        RecordError(CYKRemErrorCode::NotInitialized);
        return -1;
    }
    if (input == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return -1;
    }
    CMainWindow* window = dynamic_cast<CMainWindow*>(YKConfig::ShowDeviceConfig(loginId, input, 0, 0));
    return window != nullptr ? window->GetWinHandle() : -1;
}

namespace {

// The window a handle names for showing and closing: 0 the modal one.
CMainWindow* WindowOfHandle(int handle) {
    CMainWindow* window = Factory().GetMainWinByHandle(handle);
    if (window == nullptr && handle == 0) {
        RecordError(CYKRemErrorCode::InvalidParameter);
    }
    return window;
}

}  // namespace

YK_REM_API int YK_REM_ShowWin(int handle) {
    if (Factory().IsAllWindowHide(0) == 0) {
        RecordError(CYKRemErrorCode::CalledOrderError);
        return 0;
    }
    CMainWindow* window = WindowOfHandle(handle);
    if (window == nullptr) {
        return 0;
    }
    if (!window->isHidden()) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    window->setVisible(true);
    return 1;
}

YK_REM_API int YK_REM_CloseWin(int handle) {
    CMainWindow* window = WindowOfHandle(handle);
    if (window == nullptr) {
        return 0;
    }
    if (window->isHidden()) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    window->close();
    return 1;
}

YK_REM_API int YK_REM_DelWin(int handle) {
    if (handle == 0 || Factory().DelMainWinbyHandle(handle) == 0) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return 0;
    }
    YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->DelPreWndByHandle(handle);
    return 1;
}

// ---- keys, channel and page tree ----

YK_REM_API void YK_REM_SetStreamKey(int handle, int channel, const char* key, int global) {
    if (key == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return;
    }
    if ((global & 0xFF) != 0) {
        g_mapKeys[channel] = key;
        return;
    }
    if (YKConfig::CDevConfigUnify* hub = Factory().GetDevByHandle(handle)) {
        hub->SetChannelKey(channel, key);
    }
}

YK_REM_API int NET_DVR_SetChannelID(int handle, int channel) {
    YKConfig::CDevConfigUnify* hub = Factory().GetDevByHandle(handle);
    if (hub == nullptr) {
        return 0;
    }
    hub->SetChannelID(channel);
    return 1;
}

YK_REM_API int NET_DVR_SetRemConfigNode(int parentId, int nodeId, int show) {
    if (parentId == -1 && nodeId == -1) {
        Settings().ClearConfigItem();
        return 0;
    }
    YK_REM_TreeItem item;
    item.iNodeID = nodeId;
    item.iParentID = parentId;
    Settings().SetConfigItem(QList<YK_REM_TreeItem>{item}, show & 0xFF);
    return 0;
}

// ---- last error ----

YK_REM_API void YK_REM_GetLastError(int* kind, int* code) {
    if (!IsInitialised()) {
        RecordError(CYKRemErrorCode::NotInitialized);
    }
    if (kind == nullptr || code == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return;
    }
    const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    *kind = CYKRemErrorCode::KindOf(pair);
    *code = CYKRemErrorCode::CodeOf(pair);
}

YK_REM_API const char* YK_REM_GetLastErrorInfo(int* length) {
    if (!IsInitialised()) {
        RecordError(CYKRemErrorCode::NotInitialized);
    }
    // Without a place for the length the call fails, and the text tells so.
    if (length == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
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

// ---- kept for hosts that bind them by name ----

YK_REM_API int NET_DVR_OstrelleWnd(void) { return 0; }
YK_REM_API int NET_DVR_ShowArrayCfgWnd(void) { return 0; }
YK_REM_API int YK_REM_GetCurrentProcess(void) { return 0; }
YK_REM_API int YK_REM_GetCurrentThreadId(void) { return 0; }

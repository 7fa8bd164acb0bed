#include "YKRemShowConfig.h"

#include <cstring>

#include <QObject>

#include "windows/AlarmDeviceConfigUI.h"
#include "windows/CAlarmDeviceBaseUI.h"
#include "CDecoderConfig.h"
#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "CMainWinFactory.h"
#include "Window/CMainWindow.h"
#include "CMatrixConfig.h"
#include "CYKRemErrorCode.h"
#include "CZHVServerConfig.h"
#include "GetDeviceType.h"
#include "MatrixDeviceType.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/GuiTextCodec.h"
#include "WindowCloser.h"
#include "WindowDeviceType.h"
#include "YKRemExportState.h"
#include "YKRemLanguage.h"
#include "Zul.h"

namespace YKConfig {

namespace {

const Qt::WindowFlags kConfigWindowFlags = Qt::Window | Qt::WindowTitleHint;

CMainWinFactory& Factory() { return *Singleton<CMainWinFactory>::instance(); }

// The 32-bit integer at a byte offset of the 32-bit layout of the request.
int MatrixLoginOf(const tagYKRemDeviceCongfigIn& input) { return input.iMatrixUserID; }
int SlotOf(const tagYKRemDeviceCongfigIn& input) { return input.iSlotNum; }

// The window of the kind for a preparing function: a sub-window of the
// matrix window that `parent` is, or the factory's main window.
CMainWindow* CreateWindow(int kind, QWidget* parent, int modal, int subWindow) {
    if (subWindow != 0) {
        CMatrixConfig* matrix = dynamic_cast<CMatrixConfig*>(parent);
        if (matrix == nullptr) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::InvalidParameter);
            return nullptr;
        }
        return Factory().CreateSubWin(kind, matrix->GetWinHandle());
    }
    return Factory().CreateMainWin(kind, modal);
}

// A non-modal window that failed to start goes; a modal window or a
// sub-window stays registered, hidden, for the next request.
void DropFailedWindow(CMainWindow* window, int modal, int subWindow) {
    if (modal == 0 && subWindow == 0) {
        Factory().DelMainWinbyHandle(window->GetWinHandle());
    }
}

void TraceNoMemory(const char* exportName) { ZUL_OutputDebug("YKRem---%s Memory is not enough.", exportName); }

// An information box over the parent; the service exists once a show
// export got this far.
void ShowStartFailure(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, parent);
    }
}

template <class Window>
Window* CreateFamilyWindow(int kind, QWidget* parent, int modal, int subWindow, const char* exportName) {
    CMainWindow* created = CreateWindow(kind, parent, modal, subWindow);
    Window* window = dynamic_cast<Window*>(created);
    if (window == nullptr) {
        TraceNoMemory(exportName);
    }
    return window;
}

}  // namespace

EWindowFamily WindowFamilyOfType(int deviceType) {
    static const struct {
        bool (*is)(int);
        EWindowFamily family;
    } kFamilies[] = {
        {&IsAlarmDevice, EWindowFamily::AlarmHost},       {&IsMatrixMainPanel, EWindowFamily::MatrixMainPanel},
        {&IsMatrixEncoder, EWindowFamily::MatrixEncoder}, {&IsDecoderDev, EWindowFamily::Decoder},
        {&IsZHVServer, EWindowFamily::ZHVServer},         {&IsMatrixAlarm, EWindowFamily::MatrixAlarm},
        {&IsMatrixDecoder, EWindowFamily::MatrixDecoder},
    };
    for (const auto& f : kFamilies) {
        if (f.is(deviceType)) {
            return f.family;
        }
    }
    return EWindowFamily::Device;
}

CBaseDialog* ShowDeviceConfig(int loginId, tagYKRemDeviceCongfigIn* input, int modal, int subWindow) {
    if (input == nullptr) {
        ZUL_OutputDebug("YKRem---struYKRemDeviceConfigIn is NULL.");
        return nullptr;
    }
    if (CBusinessInterfaceMgr::Instance() == nullptr) {
        return nullptr;  // (0, 1) recorded by the service
    }
    const int deviceType = GetDeviceType(loginId);
    if (deviceType == -1) {
        return nullptr;
    }
    QWidget* parent = YKRemIsSelfApp() && subWindow == 0 ? nullptr : static_cast<QWidget*>(input->pParentWnd);
    char* userName = input->szUserName;

    CBaseDialog* window = nullptr;
    switch (WindowFamilyOfType(deviceType)) {
        case EWindowFamily::AlarmHost:
            window = ShowAlarmDeviceConfig(MatrixLoginOf(*input), loginId, userName, parent, modal);
            break;
        case EWindowFamily::MatrixMainPanel:
            window = ShowMatrixConfig(loginId, parent, modal);
            break;
        case EWindowFamily::MatrixEncoder:
            window =
                ShowDeviceConfig(loginId, userName, MatrixLoginOf(*input), SlotOf(*input), parent, modal, subWindow);
            break;
        case EWindowFamily::Decoder:
            window = ShowDecoderConfig(loginId, userName, -1, -1, parent, modal, 0);
            break;
        case EWindowFamily::ZHVServer:
            window = ShowZHVServerConfig(loginId, parent, modal);
            break;
        case EWindowFamily::MatrixAlarm:
            window = ShowAlarmDeviceConfig(input->iAlarmWndType, loginId, userName, parent, modal);
            break;
        case EWindowFamily::MatrixDecoder:
            window =
                ShowDecoderConfig(loginId, userName, MatrixLoginOf(*input), SlotOf(*input), parent, modal, subWindow);
            break;
        case EWindowFamily::Device:
            window = ShowDeviceConfig(loginId, userName, -1, -1, parent, modal, 0);
            break;
    }
    if (window == nullptr) {
        return nullptr;
    }

    // The host's title, when it gave one, replaces the family's.
    const char* title = input->szWndTitle;
    const std::size_t titleLength = strnlen(title, sizeof(input->szWndTitle));
    if (titleLength > 0) {
        char text[sizeof(input->szWndTitle) + 1] = {};
        std::memcpy(text, title, titleLength);
        window->SetTitle(ConvertToUnicode(text, false));
    }
    SetWindLocale(window, GetLoadedLanguageType());
    window->SetWndProperty();
    window->MoveToScreenCenter();
    return window;
}

CDeviceConfig* ShowDeviceConfig(int loginId, char* userName, int matrixLoginId, int slot, QWidget* parent, int modal,
                                int subWindow) {
    CDeviceConfig* window = CreateFamilyWindow<CDeviceConfig>(CMainWinFactory::DeviceWin, parent, modal, subWindow,
                                                              "YK_REM_ShowDeviceConfig");
    if (window == nullptr) {
        return nullptr;
    }
    window->SetTitle(QObject::tr("Remote Config"));
    window->setParent(parent, kConfigWindowFlags);
    window->SetUserID(loginId, userName);
    window->SetMatrixUserID(matrixLoginId);
    window->SetSlotNum(slot);
    if (modal == 1) {
        window->SetStreamKeys(YKRemTakeStreamKeys());
    }
    if (window->ShowDeviceInfo() == 0) {
        DropFailedWindow(window, modal, subWindow);
        return nullptr;
    }
    return window;
}

CDecoderConfig* ShowDecoderConfig(int loginId, char* userName, int matrixLoginId, int slot, QWidget* parent, int modal,
                                  int subWindow) {
    CDecoderConfig* window = CreateFamilyWindow<CDecoderConfig>(CMainWinFactory::DecoderWin, parent, modal, subWindow,
                                                                "YK_REM_ShowDeviceConfig");
    if (window == nullptr) {
        return nullptr;
    }
    window->SetTitle(QObject::tr("Remote Config"));
    window->ReInit();
    window->setParent(parent, kConfigWindowFlags);
    window->SetUserID(loginId);
    window->SetUserName(userName);
    window->SetMatrixInfo(matrixLoginId, slot);
    if (!window->ShowDeviceInfo()) {
        DropFailedWindow(window, modal, subWindow);
        return nullptr;
    }
    return window;
}

CMainWindow* ShowAlarmDeviceConfig(int windowKind, int loginId, char* userName, int, int, QWidget* parent, int modal,
                                   int) {
    int kind = -1;
    switch (windowKind) {
        case 0:
            kind = CMainWinFactory::AlarmConfigWin;
            break;
        case 1:
            kind = CMainWinFactory::AlarmOperationWin;
            break;
        case 2:
            kind = CMainWinFactory::AlarmStatusWin;
            break;
        default:
            // Without an error of its own the host would show whatever text
            // an earlier failure left.
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::InvalidParameter);
            TraceNoMemory("YK_REM_ShowAlarmConfig");
            return nullptr;
    }
    CAlarmDeviceBaseUI* window =
        CreateFamilyWindow<CAlarmDeviceBaseUI>(kind, parent, modal, 0, "YK_REM_ShowAlarmConfig");
    if (window == nullptr) {
        return nullptr;
    }
    window->setParent(parent, kConfigWindowFlags);
    if (!window->Init(loginId, userName)) {
        ShowStartFailure(QObject::tr("Alarm module init failed!"), parent);
        DropFailedWindow(window, modal, 0);
        return nullptr;
    }
    return window;
}

CMainWindow* ShowAlarmDeviceConfig(int windowKind, int loginId, char* userName, QWidget* parent, int modal) {
    return ShowAlarmDeviceConfig(windowKind, loginId, userName, 0, 0, parent, modal, 0);
}

CMatrixConfig* ShowMatrixConfig(int loginId, QWidget* parent, int modal) {
    CMatrixConfig* window =
        CreateFamilyWindow<CMatrixConfig>(CMainWinFactory::MatrixWin, parent, modal, 0, "YK_REM_ShowDeviceConfig");
    if (window == nullptr) {
        return nullptr;
    }
    window->setParent(parent, kConfigWindowFlags);
    window->SetTitle(QObject::tr("Matrix Parameters"));
    if (!window->Init(loginId)) {
        ShowStartFailure(QObject::tr("CMatrixConfig Init failed!"), parent);
        DropFailedWindow(window, modal, 0);
        return nullptr;
    }
    if (!window->ShowFrame()) {
        DropFailedWindow(window, modal, 0);
        return nullptr;
    }
    YKRemMsgCallBack callback = nullptr;
    void* userData = nullptr;
    YKRemGetMsgCallBack(callback, userData);
    window->SetNeedReLoginCallBack(callback, userData);
    return window;
}

CZHVServerConfig* ShowZHVServerConfig(int loginId, QWidget* parent, int modal) {
    CZHVServerConfig* window = CreateFamilyWindow<CZHVServerConfig>(CMainWinFactory::ZHVServerWin, parent, modal, 0,
                                                                    "YK_REM_ShowDeviceConfig");
    if (window == nullptr) {
        return nullptr;
    }
    window->SetTitle(QObject::tr("Remote Config"));
    window->ReInit();
    window->setParent(parent, kConfigWindowFlags);
    window->SetUserID(loginId);
    if (!window->ShowDeviceInfo()) {
        DropFailedWindow(window, modal, 0);
        return nullptr;
    }
    return window;
}

namespace {

// Pages close their window through the kit's closer; the dispatch is what
// closes it, from the moment the library is loaded.
const bool kCloserInstalled = (SetWindowCloser(&CloseAfterConfig), true);

bool EnableWindowOfHandle(int handle, bool enable) {
    CMainWindow* window = Factory().GetMainWinByHandle(handle);
    if (window == nullptr || window->isEnabled() == enable) {
        return false;
    }
    window->setEnabled(enable);
    return true;
}

const bool kEnablerInstalled = (SetWindowEnabler(&EnableWindowOfHandle), true);

}  // namespace

int CloseAfterConfig(int handle, int reason) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    CMainWinFactory& factory = Factory();
    CDevConfigUnify* hub = factory.GetDevByHandle(handle);
    if (hub == nullptr) {
        return 0;
    }
    if (hub->GetMatrixUserID() >= 0 && factory.CloseSubWinByHandle(handle) != 0) {
        if (CMatrixConfig* matrix = dynamic_cast<CMatrixConfig*>(factory.GetMainWinBySubWinHandle(handle))) {
            matrix->AfterSubSysClose(handle, reason);
        }
        return 1;
    }
    factory.CloseMainWinByHandle(handle);
    if (reason == YK_REM_MSGTYPE_DEVICE_REBOOT || reason == YK_REM_MSGTYPE_WINDOW_CLOSED) {
        YKRemMsgCallBack callback = nullptr;
        void* userData = nullptr;
        YKRemGetMsgCallBack(callback, userData);
        if (callback != nullptr) {
            callback(userData, hub->GetUserID(), handle == 0 ? -1 : handle, static_cast<YK_REM_MSGTYPE_ENUM>(reason),
                     nullptr, 0);
        }
    }
    return 0;
}

void CallBackMsg(int loginId, int handle, YK_REM_MSGTYPE_ENUM type, void* data, unsigned int length) {
    ZUL_AutoLock lock(YKRemLibraryLock());
    YKRemMsgCallBack callback = nullptr;
    void* userData = nullptr;
    YKRemGetMsgCallBack(callback, userData);
    if (callback != nullptr) {
        callback(userData, loginId, handle, type, data, length);
    }
}

}  // namespace YKConfig

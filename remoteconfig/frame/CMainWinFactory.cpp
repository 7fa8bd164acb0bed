#include "CMainWinFactory.h"

#include <new>

#include "windows/AlarmDeviceConfigUI.h"
#include "windows/CAlarmDeviceOperationUI.h"
#include "windows/CAlarmDeviceStatusUI.h"
#include "CDecoderConfig.h"
#include "CDeviceConfig.h"
#include "CMainContorlPanelCfg.h"
#include "CMatrixConfig.h"
#include "Window/CMainWindow.h"
#include "CYKRemErrorCode.h"
#include "CZHVServerConfig.h"

namespace YKConfig {

namespace {

void RecordError(int code) { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, code); }

CMainWindow* FindIn(const std::map<int, CMainWindow*>& windows, int key) {
    const auto it = windows.find(key);
    return it != windows.end() ? it->second : nullptr;
}

bool AnyVisible(const std::map<int, CMainWindow*>& windows) {
    for (const auto& entry : windows) {
        if (entry.second != nullptr && !entry.second->isHidden()) {
            return true;
        }
    }
    return false;
}

void DeleteAll(std::map<int, CMainWindow*>& windows) {
    for (auto& entry : windows) {
        delete entry.second;
    }
    windows.clear();
}

// The sub-window registered under a matrix window whose own handle is
// `handle`.
std::map<int, CMainWindow*>::iterator FindOwnHandle(std::map<int, CMainWindow*>& windows, int handle) {
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        if (it->second != nullptr && it->second->GetWinHandle() == handle) {
            return it;
        }
    }
    return windows.end();
}

}  // namespace

CMainWinFactory::CMainWinFactory() : QObject(nullptr) {}

CMainWinFactory::~CMainWinFactory() {
    m_mapMultiWin.clear();
    m_mapModelWin.clear();
    m_mapSubDeviceWin.clear();
    m_mapSubDecoderWin.clear();
    m_pCurModelWin = nullptr;
}

CMainWindow* CMainWinFactory::CreateMainWin(int kind, int modal) {
    if (modal != 0) {
        m_iMode = 1;
        if (AnyVisible(m_mapMultiWin) || AnyVisible(m_mapModelWin)) {
            RecordError(CYKRemErrorCode::CalledOrderError);
            return nullptr;
        }
        return GetModelWinByType(kind);
    }
    if (m_iMode == 1 && AnyVisible(m_mapModelWin)) {
        RecordError(CYKRemErrorCode::CalledOrderError);
        return nullptr;
    }
    m_iMode = 2;
    return GetMultiWinByType(kind);
}

CMainWindow* CMainWinFactory::GetModelWinByType(int kind) {
    m_pCurModelWin = nullptr;
    if (CMainWindow* window = FindIn(m_mapModelWin, kind)) {
        m_pCurModelWin = window;
        return window;
    }
    CMainWindow* window = CreateMainWinByType(kind);
    if (window == nullptr) {
        return nullptr;
    }
    window->SetWinHandle(0);
    m_mapModelWin[kind] = window;
    m_pCurModelWin = window;
    return window;
}

CMainWindow* CMainWinFactory::GetMultiWinByType(int kind) {
    CMainWindow* window = CreateMainWinByType(kind);
    if (window == nullptr) {
        return nullptr;
    }
    window->SetWinHandle(++m_iHandleCount);
    m_mapMultiWin[m_iHandleCount] = window;
    return window;
}

CMainWindow* CMainWinFactory::CreateMainWinByType(int kind) {
    CMainWindow* window = nullptr;
    switch (kind) {
        case DeviceWin:
            window = new (std::nothrow) CDeviceConfig(nullptr);
            break;
        case AlarmConfigWin:
            window = new (std::nothrow) AlarmDeviceConfigUI(nullptr);
            break;
        case AlarmOperationWin:
            window = new (std::nothrow) CAlarmDeviceOperationUI(nullptr);
            break;
        case AlarmStatusWin:
            window = new (std::nothrow) CAlarmDeviceStatusUI(nullptr);
            break;
        case DecoderWin:
            window = new (std::nothrow) CDecoderConfig(nullptr);
            break;
        case MatrixWin:
            window = new (std::nothrow) CMatrixConfig(nullptr);
            break;
        case MainControlPanelWin:
            window = new (std::nothrow) CMainContorlPanelCfg(nullptr);
            break;
        case ZHVServerWin:
            window = new (std::nothrow) CZHVServerConfig(nullptr);
            break;
        default:
            break;
    }
    if (window == nullptr) {
        RecordError(CYKRemErrorCode::NoMemory);
    }
    return window;
}

CMainWindow* CMainWinFactory::CreateSubWin(int kind, int matrixHandle) {
    std::map<int, CMainWindow*>& windows = kind == DeviceWin ? m_mapSubDeviceWin : m_mapSubDecoderWin;
    if (kind == DeviceWin || kind == DecoderWin) {
        if (CMainWindow* window = FindIn(windows, matrixHandle)) {
            if (window->isHidden()) {
                return window;
            }
            RecordError(CYKRemErrorCode::InvalidParameter);
            return nullptr;
        }
    }
    CMainWindow* window = CreateMainWinByType(kind);
    if (window == nullptr) {
        return nullptr;
    }
    window->SetWinHandle(++m_iHandleCount);
    // A kind other than 0 and 5 replaces whatever was registered: the old
    // window must not be lost while it is still owned here.
    if (CMainWindow* old = FindIn(windows, matrixHandle)) {
        old->deleteLater();
    }
    windows[matrixHandle] = window;
    return window;
}

CMainWindow* CMainWinFactory::GetMainWinByHandle(int handle) {
    if (handle == 0) {
        return m_pCurModelWin;
    }
    if (CMainWindow* window = FindIn(m_mapMultiWin, handle)) {
        return window;
    }
    RecordError(CYKRemErrorCode::InvalidParameter);
    return nullptr;
}

CMainWindow* CMainWinFactory::GetSubWinByHandle(int handle) {
    auto it = FindOwnHandle(m_mapSubDeviceWin, handle);
    if (it != m_mapSubDeviceWin.end()) {
        return it->second;
    }
    it = FindOwnHandle(m_mapSubDecoderWin, handle);
    if (it != m_mapSubDecoderWin.end()) {
        return it->second;
    }
    RecordError(CYKRemErrorCode::InvalidParameter);
    return nullptr;
}

CMainWindow* CMainWinFactory::GetMainWinBySubWinHandle(int handle) {
    if (handle == 0) {
        return nullptr;
    }
    int owner = -1;
    auto it = FindOwnHandle(m_mapSubDeviceWin, handle);
    if (it != m_mapSubDeviceWin.end()) {
        owner = it->first;
    } else {
        it = FindOwnHandle(m_mapSubDecoderWin, handle);
        if (it == m_mapSubDecoderWin.end()) {
            RecordError(CYKRemErrorCode::InvalidParameter);
            return nullptr;
        }
        owner = it->first;
    }
    if (owner == 0) {
        return m_pCurModelWin;
    }
    if (CMainWindow* window = FindIn(m_mapMultiWin, owner)) {
        return window;
    }
    RecordError(CYKRemErrorCode::InvalidParameter);
    return nullptr;
}

CDevConfigUnify* CMainWinFactory::GetDevByHandle(int handle) {
    CMainWindow* window = handle == 0 ? m_pCurModelWin : FindIn(m_mapMultiWin, handle);
    if (window == nullptr) {
        auto it = FindOwnHandle(m_mapSubDeviceWin, handle);
        if (it == m_mapSubDeviceWin.end()) {
            it = FindOwnHandle(m_mapSubDecoderWin, handle);
            if (it != m_mapSubDecoderWin.end()) {
                window = it->second;
            }
        } else {
            window = it->second;
        }
    }
    if (window == nullptr) {
        RecordError(CYKRemErrorCode::InvalidParameter);
        return nullptr;
    }
    return window->GetDevConfigUnify();
}

int CMainWinFactory::CloseMainWinByHandle(int handle) {
    CMainWindow* window = handle == 0 ? m_pCurModelWin : FindIn(m_mapMultiWin, handle);
    if (window == nullptr) {
        if (handle != 0) {
            RecordError(CYKRemErrorCode::InvalidParameter);
        }
        return 0;
    }
    window->close();
    return 1;
}

int CMainWinFactory::CloseSubWinByHandle(int handle) {
    auto it = FindOwnHandle(m_mapSubDeviceWin, handle);
    if (it == m_mapSubDeviceWin.end()) {
        it = FindOwnHandle(m_mapSubDecoderWin, handle);
        if (it == m_mapSubDecoderWin.end()) {
            RecordError(CYKRemErrorCode::InvalidParameter);
            return 0;
        }
    }
    it->second->close();
    return 1;
}

int CMainWinFactory::DelMainWinbyHandle(int handle) {
    const auto it = m_mapMultiWin.find(handle);
    if (it == m_mapMultiWin.end()) {
        return 0;
    }
    CMainWindow* window = it->second;
    m_mapMultiWin.erase(it);
    if (window != nullptr) {
        window->deleteLater();
    }
    return 1;
}

int CMainWinFactory::DelSubWinByHandle(int matrixHandle) {
    for (std::map<int, CMainWindow*>* windows : {&m_mapSubDeviceWin, &m_mapSubDecoderWin}) {
        const auto it = windows->find(matrixHandle);
        if (it != windows->end()) {
            if (it->second != nullptr) {
                it->second->deleteLater();
            }
            windows->erase(it);
        }
    }
    return 1;
}

int CMainWinFactory::IsAllWindowHide(int includeNonModal) {
    if (AnyVisible(m_mapModelWin)) {
        return 0;
    }
    if (includeNonModal != 0 && AnyVisible(m_mapMultiWin)) {
        return 0;
    }
    return 1;
}

int CMainWinFactory::IsAllWindowShow() {
    for (const auto& entry : m_mapMultiWin) {
        if (entry.second != nullptr && entry.second->isHidden()) {
            return 0;
        }
    }
    return 1;
}

int CMainWinFactory::InitData() {
    DeleteAll(m_mapSubDeviceWin);
    DeleteAll(m_mapSubDecoderWin);
    DeleteAll(m_mapMultiWin);
    m_pCurModelWin = nullptr;
    DeleteAll(m_mapModelWin);
    m_iHandleCount = 0;
    m_iMode = -1;
    return 1;
}

}  // namespace YKConfig

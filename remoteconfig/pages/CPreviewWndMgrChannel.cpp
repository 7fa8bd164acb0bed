#include "CPreviewWndMgr.h"

#include <new>

#include "CMainWinFactory.h"
#include "CYKRemErrorCode.h"
#include "preview/CStreamPreviewWnd.h"

namespace YKConfig {

CStreamPreviewWnd* CPreviewWndMgr::GetPreWndByHandle(int handle) {
    if (Singleton<CMainWinFactory>::instance()->GetDevByHandle(handle) == nullptr) {
        return nullptr;
    }
    const auto it = m_mapPreWnd.find(handle);
    if (it != m_mapPreWnd.end()) {
        if (auto* preview = qobject_cast<CStreamPreviewWnd*>(it->second.window.data())) {
            return preview;
        }
    }
    auto* preview = new (std::nothrow) CStreamPreviewWnd();
    if (preview == nullptr) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return nullptr;
    }
    AddPreWnd(handle, preview, preview);
    return preview;
}

void CPreviewWndMgr::PlayStart(int handle, QWidget* host) {
    if (CStreamPreviewWnd* preview = GetPreWndByHandle(handle)) {
        preview->PlayStart(host);
    }
}

void CPreviewWndMgr::PlayStop(int handle) {
    if (CStreamPreviewWnd* preview = GetPreWndByHandle(handle)) {
        preview->PlayStop();
    }
}

int CPreviewWndMgr::SetChannelNo(int handle, int channel) {
    CStreamPreviewWnd* preview = GetPreWndByHandle(handle);
    return preview == nullptr ? 0 : preview->SetChannelNo(channel);
}

int CPreviewWndMgr::GetChannelNo(int handle) {
    CStreamPreviewWnd* preview = GetPreWndByHandle(handle);
    return preview == nullptr ? -1 : preview->GetChannelNo();
}

}  // namespace YKConfig

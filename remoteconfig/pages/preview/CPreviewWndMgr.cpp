#include "preview/CPreviewWndMgr.h"

namespace YKConfig {

CPreviewWndMgr::CPreviewWndMgr() = default;

CPreviewWndMgr::~CPreviewWndMgr() { m_mapPreWnd.clear(); }

void CPreviewWndMgr::AddPreWnd(int handle, QWidget* window, QWidget* videoArea) {
    DelPreWndByHandle(handle);
    m_mapPreWnd[handle] = SPreviewWnd{window, videoArea};
}

intptr_t CPreviewWndMgr::GetPlayWndID(int handle) const {
    const auto it = m_mapPreWnd.find(handle);
    if (it == m_mapPreWnd.end() || it->second.videoArea.isNull()) {
        return 0;
    }
    return static_cast<intptr_t>(it->second.videoArea->winId());
}

int CPreviewWndMgr::DelPreWndByHandle(int handle) {
    const auto it = m_mapPreWnd.find(handle);
    if (it != m_mapPreWnd.end()) {
        delete it->second.window.data();
        m_mapPreWnd.erase(it);
    }
    return 1;
}

int CPreviewWndMgr::DelAllPreWnd() {
    for (auto& entry : m_mapPreWnd) {
        delete entry.second.window.data();
    }
    m_mapPreWnd.clear();
    return 1;
}

}  // namespace YKConfig

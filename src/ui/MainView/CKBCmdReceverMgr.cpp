#include "MainView/CKBCmdReceverMgr.h"

void CKBCmdReceverMgr::SetCurPreviewWndIndex(int index) {
    if (index == m_curPreviewWnd) {
        return;
    }
    m_curPreviewWnd = index;
    m_selectionState = 0;
}

int CKBCmdReceverMgr::GetCurPreviewWndIndex() const { return m_selectionState == 0 ? m_curPreviewWnd : -1; }

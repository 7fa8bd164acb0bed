#include "Window/CMainWindow.h"

#include <new>

#include <QCloseEvent>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "WindowCloser.h"
#include "YKRemConfigApi.h"

namespace YKConfig {

CMainWindow::CMainWindow(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {}

CMainWindow::~CMainWindow() {
    // A window deleted unclosed: its pages' threads read through the hub.
    StopPageWorkers();
    delete m_pDevConfigUnify;
    m_pDevConfigUnify = nullptr;
}

void CMainWindow::SetWinHandle(int handle) {
    m_iWinHandle = handle;
    if (m_pDevConfigUnify != nullptr) {
        return;
    }
    m_pDevConfigUnify = new (std::nothrow) CDevConfigUnify(handle);
    if (m_pDevConfigUnify == nullptr) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
    }
}

void CMainWindow::closeEvent(QCloseEvent* event) {
    if (m_pDevConfigUnify != nullptr && m_pDevConfigUnify->InitAbilityIsEnd() == 0) {
        event->ignore();
        return;
    }
    StopPageWorkers();
    // A window parented to the host would close with it, or stay inside it:
    // a closed window stands alone until it is prepared again.
    if (parentWidget() != nullptr) {
        setParent(nullptr);
    }
    QDialog::closeEvent(event);
    // Through the closer the dispatch installs: the window base knows no
    // dispatch, which knows every window.
    CloseConfigWindow(m_iWinHandle, YK_REM_MSGTYPE_WINDOW_CLOSED);
}

void CMainWindow::StopPageWorkers() {
    if (m_pDevConfigUnify != nullptr && m_pDevConfigUnify->Workers() != nullptr) {
        m_pDevConfigUnify->Workers()->StopAll();
    }
}

void InstallAllChildFilterEvent(QObject* root, QObject* filter) {
    if (root == nullptr) {
        return;
    }
    for (QObject* child : root->children()) {
        child->installEventFilter(filter);
        InstallAllChildFilterEvent(child, filter);
    }
}

}  // namespace YKConfig

#include "Window/CMainWindow.h"

#include <new>

#include <QCloseEvent>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "YKRemShowConfig.h"

namespace YKConfig {

CMainWindow::CMainWindow(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {}

CMainWindow::~CMainWindow() {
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
    // A window parented to the host would close with it, or stay inside it:
    // a closed window stands alone until it is prepared again.
    if (parentWidget() != nullptr) {
        setParent(nullptr);
    }
    QDialog::closeEvent(event);
    CloseAfterConfig(m_iWinHandle, YK_REM_MSGTYPE_WINDOW_CLOSED);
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
